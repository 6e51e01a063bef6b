#include "app/ProgramInfo.h"

#include "Version.h"
#include "app/ApplicationNames.h"

QString ProgramInfo::name()
{
    return ApplicationNames::application;
}

QString ProgramInfo::slogan()
{
    // The slogan has one home, the caption, so that both always say the same in every language.
    return mainWindowTitle().section(QStringLiteral(" - "), 1);
}

QString ProgramInfo::mainWindowTitle()
{
    return QCoreApplication::translate("MainWindow", "Kelvantrix - Every bind in its place");
}

QString ProgramInfo::versionLabel()
{
    return versionLabel(Version::Major, Version::Minor, Version::Revision);
}

QString ProgramInfo::versionLabel(int major, int minor, int revision)
{
    // The sharp s after the numbers has always been part of the label.
    return tr("Version %1.%2.%3%4")
        .arg(QString::number(major), QString::number(minor), QString::number(revision), QString(QChar(0xDF)));
}

QString ProgramInfo::legalNotice()
{
    return QString::fromUtf8(Version::LegalNotice);
}

QString ProgramInfo::versionNumber()
{
    return QStringLiteral("%1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
}
