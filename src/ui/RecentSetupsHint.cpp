#include "ui/RecentSetupsHint.h"

#include <QEvent>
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
    setAccessibleDescription(files.join(u'\n'));
    fitText();
}

QString RecentSetupsHint::textWith(int shown) const
{
    QString links;
    for (int i = 0; i < shown; ++i) {
        // Two to a row, so that eight fit under the hint.
        if (i % 2 == 0)
            links += QStringLiteral("<tr>");
        links +=
            QStringLiteral("<td style=\"padding: 0 8px\"><a href=\"%1\" style=\"color: #7fd07f\">%2</a></td>")
                .arg(i)
                .arg(QFileInfo(m_files.at(i)).fileName().toHtmlEscaped());
        if (i % 2 == 1 || i + 1 == shown)
            links += QStringLiteral("</tr>");
    }
    // The colours are written out: a label in a list's viewport draws rich text in the list's own colours.
    return QStringLiteral(
               "<p align=\"center\" style=\"color: #808a80\">%1</p><table align=\"center\">%2</table>")
        .arg(tr("No items yet. Keypad + adds one, I imports items from a game's .cfg file, Ctrl+O "
                "opens a saved setup. Or open one of your last setups:")
                 .toHtmlEscaped(),
             links);
}

void RecentSetupsHint::fitText()
{
    // As many of the setups as the room takes at the font of the day, newest first; the Open dialog
    // offers the folders of all of them.
    int shown = int(m_files.size());
    setText(textWith(shown));
    while (shown > 1 && width() > 0 && heightForWidth(width()) > height()) {
        shown -= shown % 2 == 0 ? 2 : 1;
        setText(textWith(shown));
    }
    m_shown = shown;
}

void RecentSetupsHint::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitText();
}

void RecentSetupsHint::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitText();
}

void RecentSetupsHint::choose(int index)
{
    if (index >= 0 && index < m_shown)
        Q_EMIT chosen(m_files.at(index));
}
