/*
 * Builds the about window's text from fixed translated paragraphs followed by build information
 * taken from the version constants and ProgramInfo. The argument-less build supplies the running
 * executable's folder, in native separators, and its file name, then hands them to the
 * two-argument build, which names the executable through programFile.
 */
#include "app/AboutText.h"

#include "Version.h"
#include "app/PathHelpers.h"
#include "app/ProgramInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

// For example, on Windows a program file "KELVANTRIX.EXE" has the complete base name "KELVANTRIX",
// so the line ends in "KELVANTRIX.exe"; only the last suffix is dropped, so "kx.tar.exe" keeps
// "kx.tar".
QString AboutText::programFile(const QString &programFolder, const QString &programFileName)
{
#ifdef Q_OS_WIN
    // Windows shows the program by its base name and ".exe", whatever case the file was given.
    const QString file = QFileInfo(programFileName).completeBaseName() + QStringLiteral(".exe");
#else
    // Elsewhere an executable has no extension: name the file as it is.
    const QString file = programFileName;
#endif
    // The folder is given a trailing separator first, so the file name is never run into the
    // folder's last name.
    return PathHelpers::withTrailingSeparator(programFolder) + file;
}

QString AboutText::build(const QString &programFolder, const QString &programFileName)
{
    // Each empty QString added to the list becomes a blank line once the lines are joined, which
    // is what separates the paragraphs.
    QStringList lines;
    lines << tr("Kelvantrix is free software.");
    lines << QString();
    lines << tr("The Kelvantrix project") << tr("Written in C++ with the Qt toolkit")
          << tr("Made for Quake, Quake II and Quake III Arena") << tr("Free software under the MIT license");
    lines << QString()
          << tr("A word on illegal software: if your copy of Quake fell off the back of a lorry, kindly put it "
                "back. Kelvantrix binds keys, not stolen goods, and a frag scored in a game you paid for "
                "feels twice as good.");
    lines << QString()
          << tr("Free software means: you may use Kelvantrix for any purpose, copy it, give it away or sell "
                "it, and read, change and pass on its source code, under the terms of the MIT license that "
                "comes with it. Kelvantrix is provided as is, without warranty of any kind.");
    lines << QString()
          << tr("Kelvantrix is made by the Kelvantrix project and the people who contribute to it.")
          << tr("Kelvantrix is not produced, supported or endorsed by id Software, the maker of Quake, "
                "Quake II and Quake III Arena; please send them no comments about it.");
    // The rule of 65 underscores sets the build information off from the paragraphs above it.
    lines << QString() << QString(65, QLatin1Char('_')) << tr("Build information:");
    lines << tr("Major version: ") + QString::number(Version::Major)
          << tr("Minor version: ") + QString::number(Version::Minor)
          << tr("Program revision: ") + QString::number(Version::Revision)
          << tr("Comment: ") + QString::fromUtf8(Version::Comment)
          // The label has always been spelt this way.
          << tr("File describtion: ") + QString::fromUtf8(Version::FileDescription)
          << tr("Product name: ") + QString::fromUtf8(Version::ProductName)
          << tr("Internal name: ") + ProgramInfo::name()
          << tr("Program file: ") + programFile(programFolder, programFileName);
    return lines.join(QStringLiteral("\r\n"));
}

QString AboutText::build()
{
    return build(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()),
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}
