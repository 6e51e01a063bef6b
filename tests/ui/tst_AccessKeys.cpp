#include "app/CheckFinding.h"
#include "app/ItemBuffer.h"
#include "app/ItemType.h"
#include "app/ProgramState.h"
#include "app/Translations.h"
#include "support/ScriptedUserInteraction.h"
#include "support/TestContext.h"
#include "ui/AboutDialog.h"
#include "ui/AddFolderDialog.h"
#include "ui/CheckFindingsDialog.h"
#include "ui/ConfigListWidget.h"
#include "ui/ItemEditor.h"
#include "ui/ItemSelectionDialog.h"
#include "ui/KeyChooser.h"
#include "ui/NewSetupDialog.h"
#include "ui/OptionsDialog.h"
#include "ui/PrintDialog.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <map>

// No two controls of a window share an access key, in English and in German: Alt and a letter always
// reach the one control that shows that letter underlined.
class TestAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_settings = new IsolatedSettings; }
    void cleanupTestCase()
    {
        Translations::install(QLocale::c());
        delete m_settings;
    }
    void eachControlItsOwnKey_data();
    void eachControlItsOwnKey();

private:
    IsolatedSettings *m_settings = nullptr;
};

namespace {

// The access key of a control that has one: a button (push, tool, radio, check) by its own caption,
// a caption label by the one it leads to.
QKeySequence accessKeyOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return QKeySequence::mnemonic(button->text());
    if (const auto *label = qobject_cast<const QLabel *>(widget); label && label->buddy())
        return QKeySequence::mnemonic(label->text());
    return {};
}

// Adds every control the window shows now that has an access key, with its caption.
void collectShown(const QWidget *window, std::map<const QWidget *, std::pair<QKeySequence, QString>> &keys)
{
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        const QKeySequence key = accessKeyOf(widget);
        if (key.isEmpty())
            continue;
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        keys[widget] = {key, button ? button->text() : static_cast<const QLabel *>(widget)->text()};
    }
}

std::unique_ptr<QDialog> makeWindow(const QString &name, ProgramState &state,
                                    ScriptedUserInteraction &interaction, ItemBuffer &buffer,
                                    ConfigListWidget &list, QString &chosenKey)
{
    if (name == u"item editor")
        return std::make_unique<ItemEditor>(&list, interaction, state);
    if (name == u"import selection")
        return std::make_unique<ItemSelectionDialog>(buffer, interaction, nullptr,
                                                     ItemSelectionDialog::Purpose::Import);
    if (name == u"export selection")
        return std::make_unique<ItemSelectionDialog>(buffer, interaction, nullptr,
                                                     ItemSelectionDialog::Purpose::Export);
    if (name == u"add folder")
        return std::make_unique<AddFolderDialog>(QStringList{QStringLiteral("baseq2")});
    if (name == u"options")
        return std::make_unique<OptionsDialog>(state, interaction);
    if (name == u"new setup")
        return std::make_unique<NewSetupDialog>(state, interaction);
    if (name == u"key chooser")
        return std::make_unique<KeyChooser>(chosenKey, QStringLiteral("F5"), Game::Quake2);
    if (name == u"about")
        return std::make_unique<AboutDialog>();
    if (name == u"print")
        return std::make_unique<PrintDialog>(interaction);
    if (name == u"check findings")
        return std::make_unique<CheckFindingsDialog>(
            QStringLiteral("Export"), QStringLiteral("Read this."),
            QList<CheckFinding>{{2, QStringLiteral("a"), QStringLiteral("b")}});
    return nullptr;
}

} // namespace

void TestAccessKeys::eachControlItsOwnKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("locale");
    // How many controls of the window have an access key: every one of them is looked at.
    QTest::addColumn<int>("controls");

    const std::pair<const char *, int> windows[] = {
        // The type options, the caption of the type, the buttons, and the controls of all four panels.
        {"item editor", 16}, {"import selection", 6}, {"export selection", 6}, {"add folder", 3},
        {"options", 11},     {"new setup", 6},        {"key chooser", 0},      {"about", 1},
        {"print", 5},        {"check findings", 3},
    };
    for (const auto &[window, controls] : windows) {
        QTest::addRow("%s, English", window) << QString::fromLatin1(window) << "en_GB" << controls;
        QTest::addRow("%s, German", window) << QString::fromLatin1(window) << "de_DE" << controls;
    }
}

void TestAccessKeys::eachControlItsOwnKey()
{
    QFETCH(QString, window);
    QFETCH(QString, locale);
    QFETCH(int, controls);

    Translations::install(QLocale(locale));
    ProgramState state;
    ScriptedUserInteraction interaction;
    ItemBuffer buffer;
    buffer[1] = makeItem("Key binding", "F5", "say hi");
    buffer.setItemCount(2);
    ConfigListWidget list;
    list.insertAtTop({makeItem("Key binding", "F5", "say hi")});
    QString chosenKey;
    const std::unique_ptr<QDialog> dialog = makeWindow(window, state, interaction, buffer, list, chosenKey);
    QVERIFY2(dialog, qPrintable(window));
    if (auto *selection = qobject_cast<ItemSelectionDialog *>(dialog.get()))
        QVERIFY(selection->load());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    std::map<const QWidget *, std::pair<QKeySequence, QString>> keys;
    collectShown(dialog.get(), keys);
    // The item editor shows one panel at a time; the keys of every panel are kept apart from one another
    // too, so that a key learnt on one panel never does something else on another.
    if (qobject_cast<ItemEditor *>(dialog.get())) {
        // Key binding is chosen at first: it shows its panel when chosen after another type.
        for (const ItemType type :
             {ItemType::Comment, ItemType::CommandAlias, ItemType::QuakeSetting, ItemType::KeyBinding}) {
            auto *option =
                dialog->findChild<QRadioButton *>(QStringLiteral("optType%1").arg(storedNumber(type)));
            QVERIFY(option);
            option->click();
            collectShown(dialog.get(), keys);
        }
    }

    QStringList captions;
    for (const auto &[widget, keyAndCaption] : keys)
        captions.append(keyAndCaption.second);
    captions.sort();
    QVERIFY2(int(keys.size()) == controls, qPrintable(captions.join(QLatin1String(", "))));
    std::map<QKeySequence, QString> owners;
    for (const auto &[widget, keyAndCaption] : keys) {
        const auto &[key, caption] = keyAndCaption;
        const auto [owner, isNew] = owners.emplace(key, caption);
        QVERIFY2(
            isNew,
            qPrintable(
                QStringLiteral("\"%1\" and \"%2\" share %3").arg(owner->second, caption, key.toString())));
    }
}

QTEST_MAIN(TestAccessKeys)
#include "tst_AccessKeys.moc"
