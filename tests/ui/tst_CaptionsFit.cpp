#include "app/AppContext.h"
#include "app/Game.h"
#include "app/ItemBuffer.h"
#include "app/Translations.h"
#include "support/TestContext.h"
#include "ui/AboutDialog.h"
#include "ui/AddFolderDialog.h"
#include "ui/ConfigListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/ItemSelectionDialog.h"
#include "ui/KeyChooser.h"
#include "ui/MainWindow.h"
#include "ui/NewSetupDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PrintDialog.h"
#include "ui/RecentSetupsHint.h"
#include "ui/SplashWindow.h"
#include "ui/skin/KeyCap.h"
#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/MainWindowSkin.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

namespace {

// The least size a caption may be drawn at, in points, and in pixels on a screen of 96 dots an inch.
constexpr qreal SmallestPoints = 7.0;

QString shownText(const QString &text)
{
    // An ampersand marks the access key and is not drawn; "&&" draws one.
    QString shown = text;
    shown.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    shown.remove(u'&');
    shown.replace(QChar(0xE000), u'&');
    return shown;
}

qreal points(const QFont &font)
{
    return QFontInfo(font).pointSizeF();
}

// What is wrong with how the control shows its caption, or nothing.
QString captionProblem(QWidget *control)
{
    const QString name = control->objectName().isEmpty()
                             ? QString::fromLatin1(control->metaObject()->className())
                             : control->objectName();
    if (auto *cap = qobject_cast<KeyCap *>(control)) {
        QStringList lines;
        const QFont font = cap->fittedFont(lines);
        const QFontMetricsF metrics(font, cap);
        if (points(font) < SmallestPoints - 0.01)
            return QStringLiteral("%1 \"%2\" is drawn at %3 pt").arg(name, cap->text()).arg(points(font));
        bool fits = lines.size() * metrics.height() <= cap->contentsRect().height() + 1;
        for (const QString &line : lines)
            fits = fits && metrics.horizontalAdvance(line) <= cap->contentsRect().width();
        return fits ? QString() : QStringLiteral("%1 \"%2\" does not fit its key").arg(name, cap->text());
    }

    if (auto *combo = qobject_cast<QComboBox *>(control); combo && !combo->isEditable()) {
        // A box of fixed choices: the choice shown fits the box, and each line of its list the list.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.currentText = combo->currentText();
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        if (QFontMetrics(combo->font()).horizontalAdvance(combo->currentText()) > field.width())
            return QStringLiteral("%1 \"%2\" is cut").arg(name, combo->currentText());
        const QAbstractItemView *list = combo->view();
        for (int i = 0; i < combo->count(); ++i) {
            const int needed = list->sizeHintForIndex(combo->model()->index(i, 0)).width();
            if (needed > std::max(list->minimumWidth(), combo->width()))
                return QStringLiteral("%1: its line %2 is cut").arg(name).arg(i + 1);
        }
        return {};
    }

    QString text;
    if (auto *label = qobject_cast<QLabel *>(control))
        text = label->text();
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        text = button->text();
    if (text.trimmed().isEmpty())
        return {};
    if (points(control->font()) < SmallestPoints - 0.01)
        return QStringLiteral("%1 \"%2\" is drawn at %3 pt").arg(name, text).arg(points(control->font()));

    const QFontMetrics metrics(control->font());
    bool fits = true;
    // What the caption needs against what it has, for the message.
    QString measures;
    if (auto *label = qobject_cast<QLabel *>(control)) {
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (label->wordWrap() || rich) {
            fits = label->height() >= label->heightForWidth(label->width()) &&
                   (label->wordWrap() || label->width() >= label->sizeHint().width());
        } else {
            const QString shown = label->buddy() ? shownText(text) : text;
            const QStringList lines = shown.split(u'\n');
            for (const QString &line : lines)
                fits = fits && metrics.horizontalAdvance(line) <= label->contentsRect().width();
            fits = fits && lines.size() * metrics.height() <= label->contentsRect().height() + 2;
        }
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        // The style's margins on both sides, and the icon where there is one.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        int needed = metrics.horizontalAdvance(shownText(text)) + margin;
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        fits = needed <= button->width() && metrics.height() <= button->height();
        measures = QStringLiteral(" (needs %1 x %2 px in %3 x %4, %5)")
                       .arg(needed)
                       .arg(metrics.height())
                       .arg(button->width())
                       .arg(button->height())
                       .arg(QFontInfo(control->font()).family());
    } else if (auto *button = qobject_cast<QToolButton *>(control)) {
        // A picture button with its caption under the picture: a pixel of frame on either side.
        const int captionHeight = button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
                                      ? button->iconSize().height() + metrics.height()
                                      : metrics.height();
        fits = metrics.horizontalAdvance(shownText(text)) + 2 <= button->width() &&
               captionHeight <= button->height();
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        // Check boxes and option buttons: the mark, the gap and the caption.
        fits = button->sizeHint().width() <= button->width() && metrics.height() <= button->height();
    }
    return fits ? QString() : QStringLiteral("%1 \"%2\" is cut").arg(name, text) + measures;
}

QStringList problemsOf(QWidget *window)
{
    QStringList problems;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (!control->isVisibleTo(window))
            continue;
        if (!qobject_cast<QLabel *>(control) && !qobject_cast<QAbstractButton *>(control) &&
            !qobject_cast<QComboBox *>(control))
            continue;
        const QString problem = captionProblem(control);
        if (!problem.isEmpty())
            problems.append(window->objectName() + QStringLiteral(": ") + problem);
    }
    return problems;
}

} // namespace

// In every language the program speaks, every label and button of every window shows its whole caption
// at a readable size, at the system's font.
class TestCaptionsFit : public QObject
{
    Q_OBJECT

private:
    IsolatedSettings *m_settings = nullptr;
    QTemporaryDir m_dir;

    // Shows the window as the program does and collects what does not fit.
    static QStringList check(QWidget *window)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return {window->objectName() + QStringLiteral(" was not shown")};
        return problemsOf(window);
    }

private Q_SLOTS:
    void initTestCase() { m_settings = new IsolatedSettings; }
    void cleanupTestCase()
    {
        Translations::install(QLocale::c());
        delete m_settings;
    }
    void windows_data();
    void windows();
};

void TestCaptionsFit::windows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qreal>("fontSize");
    // The system's font as it comes, and the size desktops commonly set.
    QTest::newRow("English") << QStringLiteral("en_GB") << 0.0;
    QTest::newRow("German") << QStringLiteral("de_DE") << 0.0;
    QTest::newRow("English, 10 pt") << QStringLiteral("en_GB") << 10.0;
    QTest::newRow("German, 10 pt") << QStringLiteral("de_DE") << 10.0;
    QTest::newRow("German, 11 pt") << QStringLiteral("de_DE") << 11.0;
}

void TestCaptionsFit::windows()
{
    QFETCH(QString, locale);
    QFETCH(qreal, fontSize);
    Translations::install(QLocale(locale));
    const QFont systemFont = QApplication::font();
    QFont font = systemFont;
    if (fontSize > 0)
        font.setPointSizeF(fontSize);
    QApplication::setFont(font);
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(systemFont); });

    TestContext test;
    QStringList problems;

    // The main window: its painted buttons, and its lists' headers and hints.
    MainWindow mainWindow(test.context);
    for (const MainWindowGeometry::PictureArea &area : MainWindowGeometry::pictureAreas()) {
        const MainWindowSkin::CaptionFit caption = MainWindowSkin::captionFit(area);
        // The skin is drawn in pixels at 96 dots an inch.
        if (caption.pixelSize * 72.0 / 96.0 < SmallestPoints - 0.01)
            problems.append(QStringLiteral("frmMain: %1 \"%2\" is drawn at %3 px")
                                .arg(QLatin1String(area.name), caption.lines.join(u' '))
                                .arg(caption.pixelSize));
        if (!caption.fits)
            problems.append(QStringLiteral("frmMain: %1 \"%2\" is cut")
                                .arg(QLatin1String(area.name), caption.lines.join(u' ')));
    }
    // The empty item list with the most setups it offers, long names among them.
    QStringList recent;
    for (int i = 1; i <= 8; ++i)
        recent.append(QStringLiteral("/home/player/setups/tournament-%1-rail.kx").arg(i));
    mainWindow.itemList()->setRecentSetups(recent);
    problems += check(&mainWindow);
    QVERIFY(mainWindow.itemList()->recentSetupsHint()->isVisible());
    // Where the room is short, fewer are offered, but never none.
    QVERIFY(mainWindow.itemList()->recentSetupsHint()->shownCount() >= 2);

    // The item editor, with each type's panel in turn; a Quake III setup's editor offers the most commands
    // for a setting.
    test.context.state.game = Game::Quake3;
    auto *editor = new ItemEditor(mainWindow.itemList(), test.interaction, test.context.state, &mainWindow);
    mainWindow.itemList()->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
    mainWindow.itemList()->selectRow(1);
    QVERIFY(editor->loadSelectedRow());
    problems += check(editor);
    const QList<QRadioButton *> types = editor->findChildren<QRadioButton *>();
    for (QRadioButton *type : types) {
        type->click();
        problems += problemsOf(editor);
    }

    // The key chooser names the keys of each game.
    for (const Game game : Games) {
        QString chosenKey;
        KeyChooser keyChooser(chosenKey, QStringLiteral("MOUSE1"), game);
        problems += check(&keyChooser);
    }

    ProgramState state;
    state.gameFolders = {QStringLiteral("/games/quake"), QStringLiteral("/games/quake2"),
                         QStringLiteral("/games/quake3")};
    OptionsDialog options(state, test.interaction);
    problems += check(&options);
    NewSetupDialog newSetup(state, test.interaction);
    problems += check(&newSetup);
    AddFolderDialog addFolder({QStringLiteral("baseq2"), QStringLiteral("ctf")});
    problems += check(&addFolder);
    AboutDialog about;
    problems += check(&about);
    PrintDialog print(test.interaction);
    problems += check(&print);
    SplashWindow splash;
    problems += check(&splash);

    for (const ItemSelectionDialog::Purpose purpose :
         {ItemSelectionDialog::Purpose::Import, ItemSelectionDialog::Purpose::Export}) {
        ItemBuffer buffer;
        buffer[0] = makeItem("Key binding", "MOUSE1", "+attack");
        buffer.setItemCount(0);
        ItemSelectionDialog selection(buffer, test.interaction, nullptr, purpose);
        QVERIFY(selection.load());
        problems += check(&selection);
    }

    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_MAIN(TestCaptionsFit)
#include "tst_CaptionsFit.moc"
