#include "ui/RecentSetupsHint.h"

#include "ui/ListColours.h"

#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Two links to a row, so that eight fit under the hint.
constexpr int LinksPerRow = 2;

} // namespace

RecentSetupsHint::RecentSetupsHint(QWidget *parent)
    : QWidget(parent), m_hint(new QLabel(this)), m_grid(new QGridLayout)
{
    setObjectName(QStringLiteral("lblRecent"));
    setAccessibleName(tr("Recent setups"));
    setAutoFillBackground(false);
    m_hint->setObjectName(QStringLiteral("lblRecentHint"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->setWordWrap(true);
    m_hint->setText(tr("No items yet. Keypad + adds one, I imports items from a game's .cfg file, Ctrl+O "
                       "opens a saved setup. Or open one of your last setups:"));
    // The colours are set here: a widget in a list's viewport would take the list's own.
    QPalette colours = m_hint->palette();
    colours.setColor(QPalette::WindowText, QColor(128, 138, 128));
    m_hint->setPalette(colours);
    const QString mark = ListColours::markColour().name();
    setStyleSheet(QStringLiteral("QPushButton { color: #7fd07f; background: transparent; border: 1px solid "
                                 "transparent; border-radius: 2px; padding: 1px 6px; }"
                                 "QPushButton:hover { color: #b0f0b0; }"
                                 "QPushButton:focus { color: #c8ffc8; border: 1px solid %1; }")
                      .arg(mark));
    QFont smaller = font();
    smaller.setPointSizeF(smaller.pointSizeF() > 0 ? smaller.pointSizeF() * 0.95 : 8.5);
    setFont(smaller);

    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addStretch(1);
    layout->addWidget(m_hint);
    auto *centred = new QHBoxLayout;
    centred->addStretch(1);
    centred->addLayout(m_grid);
    centred->addStretch(1);
    layout->addLayout(centred);
    layout->addStretch(1);
    hide();
}

void RecentSetupsHint::setFiles(const QStringList &files)
{
    m_files = files;
    setAccessibleDescription(files.join(u'\n'));
    makeLinks();
    fitLinks();
}

void RecentSetupsHint::makeLinks()
{
    // A link may be the one being clicked: it goes once its click is over.
    for (QPushButton *old : std::as_const(m_links)) {
        m_grid->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    m_links.clear();
    for (int i = 0; i < int(m_files.size()); ++i) {
        const QString name = QFileInfo(m_files.at(i)).fileName();
        auto *link = new QPushButton(name, this);
        link->setObjectName(QStringLiteral("cmdRecent%1").arg(i));
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        // Enter opens it too, as on a link.
        link->setAutoDefault(true);
        QFont underlined = link->font();
        underlined.setUnderline(true);
        link->setFont(underlined);
        // The name says what it does; where the file lives shows on the way over it.
        link->setAccessibleName(tr("Open %1").arg(name));
        link->setAccessibleDescription(m_files.at(i));
        link->setToolTip(m_files.at(i));
        connect(link, &QPushButton::clicked, this, [this, i] { choose(i); });
        m_grid->addWidget(link, i / LinksPerRow, i % LinksPerRow, Qt::AlignCenter);
        m_links.append(link);
    }
}

void RecentSetupsHint::fitLinks()
{
    // As many of the setups as the room takes at the font of the day, newest first; the Open dialog
    // offers the folders of all of them.
    int shown = int(m_links.size());
    const int rowHeight = m_links.isEmpty() ? 0 : m_links.constFirst()->sizeHint().height();
    const int hintHeight = m_hint->heightForWidth(std::max(width(), 1));
    const auto needed = [&](int count) {
        return hintHeight + 4 + (count + LinksPerRow - 1) / LinksPerRow * rowHeight;
    };
    while (shown > 1 && height() > 0 && needed(shown) > height())
        shown -= shown % 2 == 0 ? 2 : 1;
    m_shown = shown;
    for (int i = 0; i < int(m_links.size()); ++i)
        m_links.at(i)->setVisible(i < shown);
}

void RecentSetupsHint::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitLinks();
}

void RecentSetupsHint::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitLinks();
}

void RecentSetupsHint::choose(int index)
{
    if (index >= 0 && index < m_shown)
        Q_EMIT chosen(m_files.at(index));
}
