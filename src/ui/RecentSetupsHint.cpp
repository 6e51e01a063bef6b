#include "ui/RecentSetupsHint.h"

#include <QFileInfo>
#include <QToolTip>

RecentSetupsHint::RecentSetupsHint(QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("lblRecent"));
    setAccessibleName(tr("Recent setups"));
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColor(128, 138, 128));
    setPalette(colours);
    QFont smaller = font();
    smaller.setPointSizeF(smaller.pointSizeF() > 0 ? smaller.pointSizeF() * 0.95 : 8.5);
    setFont(smaller);
    connect(this, &QLabel::linkActivated, this, [this](const QString &link) { choose(link.toInt()); });
    // The link shows the file's name; where it lives shows on the way over it.
    connect(this, &QLabel::linkHovered, this, [this](const QString &link) {
        const int index = link.toInt();
        if (link.isEmpty() || index < 0 || index >= m_files.size())
            QToolTip::hideText();
        else
            QToolTip::showText(QCursor::pos(), m_files.at(index), this);
    });
    hide();
}

void RecentSetupsHint::setFiles(const QStringList &files)
{
    m_files = files;
    QString links;
    for (int i = 0; i < files.size(); ++i) {
        // Two to a row, so that eight fit under the hint.
        if (i % 2 == 0)
            links += QStringLiteral("<tr>");
        links +=
            QStringLiteral("<td style=\"padding: 0 8px\"><a href=\"%1\" style=\"color: #7fd07f\">%2</a></td>")
                .arg(i)
                .arg(QFileInfo(files.at(i)).fileName().toHtmlEscaped());
        if (i % 2 == 1 || i + 1 == files.size())
            links += QStringLiteral("</tr>");
    }
    setText(QStringLiteral("<p align=\"center\">%1</p><table align=\"center\">%2</table>")
                .arg(tr("No items yet. Keypad + adds one, I imports items from a game's .cfg file, Ctrl+O "
                        "opens a saved setup. Or open one of your last setups:")
                         .toHtmlEscaped(),
                     links));
    setAccessibleDescription(files.join(u'\n'));
}

void RecentSetupsHint::choose(int index)
{
    if (index >= 0 && index < m_files.size())
        Q_EMIT chosen(m_files.at(index));
}
