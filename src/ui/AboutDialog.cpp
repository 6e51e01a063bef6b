/*
 * Builds the about window by hand, with no layout. The logo group sits at the top, then the legal
 * notice, the read-only text and the OK button, each placed by fixed geometry just below the
 * widget above it. The window's size is then fixed to fit them. A style sheet gives the text and
 * button their dark look, and paintEvent fills the rest of the window black. An event filter on
 * the text sends any focus it gets on to OK.
 */
#include "ui/AboutDialog.h"

#include "app/AboutText.h"
#include "app/ProgramInfo.h"
#include "ui/skin/LogoFonts.h"
#include "ui/skin/LogoGroup.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Window width in pixels; the logo group is built to it, and the notice, text and button are
// fitted or centred within it.
constexpr int Width = 494;
constexpr QSize TextSize(481, 121);

// The about window's own dark look for its text and its button, in the colours of the main window.
const char *const StyleSheet = R"(
QPlainTextEdit#txt { background: black; color: white; border: 1px solid #3a3e44; }
QScrollBar:vertical { background: #0c0d0f; width: 11px; margin: 0; border: none; }
QScrollBar::handle:vertical { background: #4a4f57; border: 1px solid #626872; border-radius: 4px;
    min-height: 24px; }
QScrollBar::handle:vertical:hover { background: #5e646d; }
QScrollBar::add-line, QScrollBar::sub-line { height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QPushButton#cmdOK { color: #eae4d8; font-weight: bold; padding: 3px 18px;
    border: 1px solid #09090b; border-radius: 4px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #686e76, stop:1 #34383e); }
QPushButton#cmdOK:hover { color: #ffdaa0;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #767a80, stop:1 #3e4044); }
QPushButton#cmdOK:pressed { color: #eeb260;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1e2024, stop:1 #34373c); }
QPushButton#cmdOK:focus { border: 1px solid #ff9224; }
)";

} // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_logo(new LogoGroup(LogoGroup::VersionPlace::BesideSlogan, Width, this)),
      m_legalNotice(new QLabel(ProgramInfo::legalNotice(), this)), m_text(new QPlainTextEdit(this)),
      m_ok(new QPushButton(tr("&OK"), this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Kelvantrix"));
    // The window promises to paint every pixel itself, so Qt skips clearing the background;
    // paintEvent keeps that promise by filling the whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet(QString::fromLatin1(StyleSheet));

    const QFont small = LogoFonts::small();
    m_legalNotice->setObjectName(QStringLiteral("lblCap2"));
    m_legalNotice->setFont(small);
    QPalette white = m_legalNotice->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_legalNotice->setPalette(white);
    // The notice starts at the logo group's bottom row and its text's left edge. It reaches to the
    // right margin and is one line of the small font tall.
    const int noticeTop = m_logo->bottomRow();
    m_legalNotice->setGeometry(m_logo->textLeft(), noticeTop, Width - m_logo->textLeft() - LogoGroup::Margin,
                               QFontMetrics(small).height());

    m_text->setObjectName(QStringLiteral("txt"));
    m_text->setFont(small);
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The text keeps its CR LF line ends; the text box shows one line per line break.
    m_text->setPlainText(AboutText::build().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // QRect::bottom() is top + height - 1, so adding 6 leaves a gap of 5 pixels under the notice.
    const int textTop = m_legalNotice->geometry().bottom() + 6;
    // Centred across the window: (494 - 481) / 2 = 6 pixels from the left edge.
    m_text->setGeometry((Width - TextSize.width()) / 2, textTop, TextSize.width(), TextSize.height());
    // The text never keeps the focus: it moves on to OK, and the text still scrolls with the mouse.
    m_text->installEventFilter(this);

    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    const QSize okSize(81, 25);
    const int okTop = m_text->geometry().bottom() + 9;
    // Centred under the text: (494 - 81) / 2 = 206 pixels from the left, 9 below the text's bottom
    // row.
    m_ok->setGeometry((Width - okSize.width()) / 2, okTop, okSize.width(), okSize.height());
    // OK is also the cancel button: Escape closes the window the same way (QDialog's Escape rejects).
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Height ends 9 pixels under the button, so the window's size follows the notice's font height
    // and the widgets above it.
    setFixedSize(Width, okTop + okSize.height() + 9);
    m_ok->setFocus();
}

QLabel *AboutDialog::versionLabel() const
{
    return m_logo->versionLabel();
}

bool AboutDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus arriving at the text is redirected; every event still goes on to QDialog's own
    // filter.
    if (watched == m_text && event->type() == QEvent::FocusIn)
        m_ok->setFocus(Qt::OtherFocusReason);
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Black under every widget, matching the dark style sheet.
    painter.fillRect(rect(), Qt::black);
}
