#include "app/ProgramInfo.h"

#include "Version.h"
#include "app/ApplicationNames.h"

QString ProgramInfo::name()
{
    return ApplicationNames::application;
}

QString ProgramInfo::slogan()
{
    return tr("Every bind in its place");
}

QString ProgramInfo::mainWindowTitle()
{
    return name() + QStringLiteral(" - ") + slogan();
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
