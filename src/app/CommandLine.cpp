/*
 * Turns the start arguments into an action, a text and a file. The public parse and parseEarly
 * both run the private parse and differ only by its early flag. Help is checked before version,
 * and both before anything else; the early read stops after them, so an unknown option or several
 * files fail only in the full read.
 */
#include "app/CommandLine.h"

#include "app/ProgramInfo.h"

#include <QCommandLineParser>
#include <QFileInfo>

CommandLine::Result CommandLine::parse(const QStringList &arguments)
{
    return parse(arguments, false);
}

CommandLine::Result CommandLine::parseEarly(const QStringList &arguments)
{
    return parse(arguments, true);
}

// Only the suffix after the last dot counts, in any case: "a.CFG" is a Quake configuration, while
// "a.cfg.kx" and a file with no suffix are setups.
CommandLine::FileKind CommandLine::kindOf(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("cfg"), Qt::CaseInsensitive) == 0
               ? FileKind::QuakeConfig
               : FileKind::Setup;
}

CommandLine::Result CommandLine::parse(const QStringList &arguments, bool early)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("Keeps the console configuration of Quake, Quake II and Quake III Arena in one place."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version and ends."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(tr("file"),
                                 tr("A setup (.kx) to open, or a Quake configuration file (.cfg) to import."),
                                 tr("[file]"));

    Result result;
    // A failed read is acted on only after help and version have been checked.
    const bool understood = parser.parse(arguments);
    // Only the hint in a failure uses the program's name, with the fallback when no arguments were
    // given.
    const QString program = arguments.isEmpty() ? QStringLiteral("kelvantrix") : arguments.constFirst();
    if (parser.isSet(help)) {
        result.action = Action::Print;
        result.text = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.action = Action::Print;
        result.text = ProgramInfo::name() + u' ' + ProgramInfo::versionNumber() + u'\n';
        return result;
    }
    if (early)
        return result;
    const QStringList files = parser.positionalArguments();
    if (!understood || files.size() > 1) {
        result.action = Action::Fail;
        // For example, "kelvantrix a.kx b.kx" reads without error but gives "Give one file at
        // most." and then the hint with the program path cut down to its file name.
        result.text = (understood ? tr("Give one file at most.") : parser.errorText()) + u'\n' +
                      tr("Try \"%1 --help\" for more.").arg(QFileInfo(program).fileName()) + u'\n';
        return result;
    }
    // An empty argument counts as no file, so the file kind stays None.
    if (!files.isEmpty() && !files.constFirst().isEmpty()) {
        result.file = files.constFirst();
        result.fileKind = kindOf(result.file);
    }
    return result;
}
