#include "app/Game.h"
#include "games/GameConsole.h"

#include <QHash>
#include <QTest>

// The model of the games' command buffers: which files "exec" runs, and in what order.
class TestGameConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execFits_data();
    void execFits();
    void executeRunsChainedFiles_data();
    void executeRunsChainedFiles();
};

void TestGameConsole::execFits_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("fileBytes");
    QTest::addColumn<int>("pendingBytes");
    QTest::addColumn<bool>("fits");

    // Quake and Quake II keep one byte of the buffer free; Quake III adds a line feed to the file.
    QTest::newRow("Quake, largest file") << Game::Quake1 << 8191 << 0 << true;
    QTest::newRow("Quake, one byte more") << Game::Quake1 << 8192 << 0 << false;
    QTest::newRow("Quake, waiting text fits back") << Game::Quake1 << 8000 << 192 << true;
    QTest::newRow("Quake, waiting text does not") << Game::Quake1 << 8000 << 193 << false;
    QTest::newRow("Quake II, largest file") << Game::Quake2 << 8191 << 0 << true;
    QTest::newRow("Quake II, too large") << Game::Quake2 << 9000 << 0 << false;
    QTest::newRow("Quake III, largest file") << Game::Quake3 << 16383 << 0 << true;
    QTest::newRow("Quake III, one byte more") << Game::Quake3 << 16384 << 0 << false;
    QTest::newRow("Quake III, with waiting text") << Game::Quake3 << 16000 << 384 << false;
    QTest::newRow("Quake III, the corpus file") << Game::Quake3 << 21868 << 0 << false;
}

void TestGameConsole::execFits()
{
    QFETCH(Game, game);
    QFETCH(int, fileBytes);
    QFETCH(int, pendingBytes);
    QFETCH(bool, fits);
    QCOMPARE(GameConsole::execFits(fileBytes, pendingBytes, game), fits);
}

void TestGameConsole::executeRunsChainedFiles_data()
{
    QTest::addColumn<Game>("game");
    QTest::addColumn<int>("filler"); // when not 0, a.cfg is padded with spaces to this size
    QTest::addColumn<QStringList>("ran");

    const QStringList chained = {"exec a.cfg", "echo a", "exec b.cfg", "echo b", "echo after"};
    QTest::newRow("Quake") << Game::Quake1 << 0 << chained;
    QTest::newRow("Quake II") << Game::Quake2 << 0 << chained;
    QTest::newRow("Quake III") << Game::Quake3 << 0 << chained;
    // a.cfg too large: nothing of it runs, and the game goes on with what waited.
    QTest::newRow("Quake III, file too large")
        << Game::Quake3 << 16384 << QStringList{"exec a.cfg", "<buffer overflow> a.cfg", "echo after"};
    QTest::newRow("Quake, file too large")
        << Game::Quake1 << 8192 << QStringList{"exec a.cfg", "<buffer overflow> a.cfg", "echo after"};
    // a.cfg fits, the text behind it does not fit back: the game stops.
    QTest::newRow("Quake II, waiting text lost")
        << Game::Quake2 << 8185 << QStringList{"exec a.cfg", "<game ended>"};
}

void TestGameConsole::executeRunsChainedFiles()
{
    QFETCH(Game, game);
    QFETCH(int, filler);
    QFETCH(QStringList, ran);

    QHash<QString, QString> files;
    QString a = QStringLiteral("echo a\r\n");
    if (filler > 0) {
        a = QString(filler - 14, u' ') + QStringLiteral("exec b.cfg\r\n");
        a.prepend(QStringLiteral("\r\n"));
    } else {
        a += QStringLiteral("exec b.cfg\r\n");
    }
    files.insert(QStringLiteral("a.cfg"), a);
    files.insert(QStringLiteral("b.cfg"), QStringLiteral("echo b\r\n"));
    const auto source = [&](const QString &name) -> std::optional<QString> {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name);
    };
    QStringList got;
    for (const QStringList &words :
         GameConsole::execute(QStringLiteral("a.cfg"), source, game, QStringLiteral("echo after\n")))
        got.append(words.join(u' '));
    if (filler > 0)
        QCOMPARE(a.size(), filler);
    QCOMPARE(got, ran);
}

QTEST_GUILESS_MAIN(TestGameConsole)
#include "tst_GameConsole.moc"
