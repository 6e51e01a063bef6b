#include "app/Translations.h"
#include "commands/SetupFile.h"
#include "formats/StepRunner.h"
#include "support/TestContext.h"
#include "support/ui/CommandRunner.h"
#include "ui/ConfigListWidget.h"
#include "ui/MainWindow.h"
#include "ui/PictureArea.h"

#include <QAbstractButton>
#include <QAction>
#include <QMessageBox>
#include <QTest>

// The program speaks the user's language where it has a translation for it, and English otherwise.
class TestTranslations : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void cleanupTestCase() { Translations::install(QLocale::c()); }
    void languages_data();
    void languages();
};

void TestTranslations::languages_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("german");

    QTest::newRow("German") << "de_DE" << true;
    QTest::newRow("Austrian German") << "de_AT" << true;
    QTest::newRow("Swiss German") << "de_CH" << true;
    QTest::newRow("French") << "fr_FR" << false;
    QTest::newRow("English") << "en_GB" << false;
    QTest::newRow("C") << "C" << false;
}

void TestTranslations::languages()
{
    QFETCH(QString, locale);
    QFETCH(bool, german);

    QCOMPARE(Translations::install(QLocale(locale)), german ? QStringLiteral("de") : QString());

    // A message box: opening a Quake config as a setup says it is none.
    const QString cfg = m_dir.filePath(QStringLiteral("autoexec.cfg"));
    writeBytes(cfg, "bind MOUSE1 +attack\r\n");
    TestContext t;
    t.interaction.answerFile(cfg);
    t.interaction.answer(MessageAnswer::Ok);
    SetupFile::open(t.context);
    QCOMPARE(t.interaction.asked().size(), 2);
    QCOMPARE(t.interaction.asked().front().title, german ? QStringLiteral("Kelvantrix-Datei öffnen...")
                                                         : QStringLiteral("Open Kelvantrix file..."));
    const ScriptedUserInteraction::Asked box = t.interaction.messages().front();
    QCOMPARE(box.title,
             german ? QStringLiteral("Keine Kelvantrix-Datei!") : QStringLiteral("Not a Kelvantrix file!"));
    QVERIFY2(box.text.startsWith(german ? QStringLiteral("Dies ist keine gültige Kelvantrix-Datei.")
                                        : QStringLiteral("This is not a valid Kelvantrix file.")),
             qPrintable(box.text));

    // The reader's error box, with the failure's description.
    const StepRunner steps(t.interaction, StepRunner::Direction::Reading, QStringLiteral("/x.cfg"));
    QCOMPARE(
        steps.boxText(FailureKind::FileNotFound),
        german ? QStringLiteral("Beim Lesen der Daten aus der Datei /x.cfg ist folgender Fehler aufgetreten:"
                                "\r\n\r\nKelvantrix verursachte Fehler Nummer 53: Datei nicht gefunden")
               : QStringLiteral("The following error occured while parsing the data from file /x.cfg:"
                                "\r\n\r\nKelvantrix caused error number 53: File not found"));

    // The main window's caption, a tooltip, a column header and a type shown in the list.
    MainWindow window(t.context);
    // With the place of the mark of unsaved changes.
    QCOMPARE(window.windowTitle(),
             german ? QStringLiteral("Quake %1[*] - Kelvantrix - Jeder Bind an seinem Platz")
                          .arg(storedNumber(t.context.state.game) + 1)
                    : QStringLiteral("Quake %1[*] - Kelvantrix - Every bind in its place")
                          .arg(storedNumber(t.context.state.game) + 1));
    QCOMPARE(window.pictureArea(u"cmdOpenSetup")->toolTip(),
             german ? QStringLiteral("Vorhandenes Setup öffnen...")
                    : QStringLiteral("Open an existing setup..."));
    ConfigListWidget *list = window.itemList();
    QCOMPARE(list->headerItem()->text(0), german ? QStringLiteral("Typ") : QStringLiteral("Type"));
    list->insertAtTop({makeItem("Key binding", "MOUSE1", "+attack")});
    QCOMPARE(list->topLevelItem(0)->text(0),
             german ? QStringLiteral("Tastenbelegung") : QStringLiteral("Key binding"));
    // What the list holds stays the type name itself, whatever the language.
    QCOMPARE(list->row(1).type, ItemType::KeyBinding);
    // Undo names the step it takes back.
    list->selectRow(1);
    window.updateAvailability();
    QVERIFY(CommandRunner::run(window, "cmdRemoveItem"));
    QCOMPARE(window.command("cmdUndo")->text(),
             german ? QStringLiteral("Rückgängig: Eintrag entfernen") : QStringLiteral("Undo Remove item"));

    // Qt's own buttons speak the same language.
    QMessageBox question;
    question.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
    QCOMPARE(question.button(QMessageBox::Retry)->text().remove(u'&'),
             german ? QStringLiteral("Wiederholen") : QStringLiteral("Retry"));
}

QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
