#include "ui/skin/LogoGroup.h"

#include "app/ProgramInfo.h"
#include "ui/skin/LogoFonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int PictureSize = 18;
constexpr int PictureGap = 2;
// The frame: a one-pixel border around two rows of two pictures.
constexpr int FrameSize = 2 * PictureSize + 3 * PictureGap + 2;

// A picture of the program at the given height, smoothly scaled for the screen's pixel ratio.
QPixmap picture(const char *name, int height, qreal dpr)
{
    const QImage image(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)));
    if (image.isNull())
        return {};
    const int pixels = qRound(height * dpr);
    QPixmap scaled = QPixmap::fromImage(image.scaledToHeight(pixels, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(dpr);
    return scaled;
}

QLabel *makeLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

LogoGroup::LogoGroup(VersionPlace place, int width, QWidget *parent) : QWidget(parent)
{
    const qreal dpr = qApp->devicePixelRatio();
    // One picture per item type, in the order of the types.
    const std::array<const char *, 4> types = {"type-binding", "type-setting", "type-alias", "type-comment"};
    for (size_t i = 0; i < m_pictures.size(); ++i)
        m_pictures[i] = picture(types[i], PictureSize, dpr);

    // The K and "elvantrix" stand on one baseline and read as the program's name.
    const QFont nameFont = LogoFonts::name();
    const QFontMetrics nameMetrics(nameFont);
    const int baseline = Margin + nameMetrics.ascent();
    // The letter picture has a little room around its K: a bit taller than the capitals, reaching just
    // below the baseline.
    const int letterHeight = nameMetrics.ascent() + 8;
    m_letter = picture("logo-k", letterHeight, dpr);
    m_letterPosition = QPoint(textLeft() - 3, baseline - letterHeight + 4);
    const int nameLeft = m_letterPosition.x() + int(m_letter.deviceIndependentSize().width()) - 4;

    m_name = makeLabel(tr("elvantrix"), nameFont, LogoFonts::NameColour, this);
    m_name->setObjectName(QStringLiteral("lblName"));
    m_name->setGeometry(nameLeft, Margin, width - nameLeft - Margin, nameMetrics.height());

    m_ruleY = Margin + nameMetrics.height() + 2;

    const QFont smallFont = LogoFonts::small();
    const QFontMetrics smallMetrics(smallFont);
    const int sloganTop = m_ruleY + 3;
    m_slogan = makeLabel(QStringLiteral("- ") + ProgramInfo::slogan(), smallFont, Qt::white, this);
    m_slogan->setObjectName(QStringLiteral("lblSlogan"));
    m_slogan->setGeometry(textLeft(), sloganTop, width - textLeft() - Margin, smallMetrics.height());

    m_version = makeLabel(ProgramInfo::versionLabel(), smallFont, LogoFonts::VersionColour, this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Pure blue on black is hard to read: a soft light-blue halo lifts it without changing its colour.
    auto *halo = new QGraphicsDropShadowEffect(m_version);
    halo->setOffset(0, 0);
    halo->setBlurRadius(7);
    halo->setColor(QColor(110, 160, 255));
    m_version->setGraphicsEffect(halo);
    const int versionTop =
        place == VersionPlace::BelowSlogan ? sloganTop + smallMetrics.height() + 1 : sloganTop;
    const int versionWidth = smallMetrics.horizontalAdvance(m_version->text()) + 4;
    m_version->setGeometry(width - Margin - versionWidth, versionTop, versionWidth, smallMetrics.height());

    const int height = std::max(Margin + FrameSize, versionTop + smallMetrics.height()) + 1;
    resize(width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int LogoGroup::textLeft() const
{
    return Margin + FrameSize + 6;
}

int LogoGroup::bottomRow() const
{
    return std::max(m_slogan->geometry().bottom(), m_version->geometry().bottom()) + 3;
}

QRect LogoGroup::frameRect() const
{
    return {Margin, Margin, FrameSize, FrameSize};
}

void LogoGroup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect frame = frameRect();
    painter.setPen(QColor(128, 128, 128));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    for (int i = 0; i < int(m_pictures.size()); ++i) {
        const QPoint at(frame.left() + 1 + PictureGap + (i % 2) * (PictureSize + PictureGap),
                        frame.top() + 1 + PictureGap + (i / 2) * (PictureSize + PictureGap));
        painter.drawPixmap(at, m_pictures[size_t(i)]);
    }
    painter.drawPixmap(m_letterPosition, m_letter);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(textLeft(), m_ruleY, width() - Margin - 1, m_ruleY);
}
