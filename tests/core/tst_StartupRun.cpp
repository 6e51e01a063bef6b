/*
 * Checks StartupRun, which reconstructs the config state a game starts with. makeFiles builds a
 * game folder in a temporary directory, with loose files and members of .pak and .pk3 archives.
 * StartupRun::of runs default.cfg, the game-written config and autoexec.cfg (and the files they
 * exec) from that folder. Its StartupState is flattened by described into sorted text lines, then
 * compared with the files run, the winning values and the problems. Other tests cover the folder
 * search order for mods, setupOverridesGame, a damaged pack being reported, and the run leaving
 * the folder unchanged.
 */
#include "commands/StartupRun.h"
#include "support/PackFixture.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

// The state each game starts in: its default.cfg (loose or in a pack file, from the mod folder or the
// base folder), the config it wrote at quit and autoexec.cfg, with the exec lines they run, each key,
// variable and alias with the file and line that won and what it replaced.
class TestStartupRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endState_data();
    void endState();
    void searchFolders_data();
    void searchFolders();
    void setupOverGameWrittenValue();
    void damagedPackNamedAndRestShown();
    void readsNothingButWritesNothing();
};

namespace {

// Files below the game folder: "baseq2/pak0.pak/default.cfg" lies in that pack file, "baseq3/pak0.pk3/..."
// in that zip file, others are loose.
using Files = QMap<QString, QString>;

// Loose files are written right away. Archive members are grouped by archive path first, so each
// .pak or .pk3 is written once with all its members. For "baseq2/pak0.pak/default.cfg", ".pak/"
// sits at index 11: the archive is left(15) = "baseq2/pak0.pak" and the member is mid(16) =
// "default.cfg". .pk3 is tested first.
void makeFiles(const QString &gameFolder, const Files &files)
{
    QMap<QString, QList<PackFixture::File>> packs;
    QMap<QString, QList<ZipFixture::File>> zips;
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const qsizetype pak = it.key().indexOf(".pak/");
        const qsizetype pk3 = it.key().indexOf(".pk3/");
        if (pk3 >= 0)
            zips[it.key().left(pk3 + 4)].append({it.key().mid(pk3 + 5).toLatin1(), it.value().toLatin1(), true});
        else if (pak >= 0)
            packs[it.key().left(pak + 4)].append({it.key().mid(pak + 5).toLatin1(), it.value().toLatin1()});
        else
            QVERIFY(PackFixture::write(gameFolder + '/' + it.key(), it.value().toLatin1()));
    }
    for (auto it = packs.cbegin(); it != packs.cend(); ++it)
        QVERIFY(PackFixture::write(gameFolder + '/' + it.key(), PackFixture::pack(it.value())));
    for (auto it = zips.cbegin(); it != zips.cend(); ++it)
        QVERIFY(ZipFixture::write(gameFolder + '/' + it.key(), it.value()));
}

// Renders a value as, for example, "7 @ id1/autoexec.cfg:2 setup". The suffix appears only when
// the source is marked bySetup.
QString where(const StartupState::Value &value)
{
    return value.value + " @ " + value.source.file + ':' + QString::number(value.source.line) +
           (value.source.bySetup ? " setup" : "");
}

// Gives one line per key, variable and alias, plus " over " and the value it replaced. The result
// is sorted case-sensitively, so expected lists need not follow the state's order: "alias" sorts
// before "key", and "key CTRL" before "key MOUSE1" before "key w".
QStringList described(const StartupState &state)
{
    QStringList result;
    const auto add = [&result](const char *kind, const QList<StartupState::Entry> &entries) {
        for (const StartupState::Entry &entry : entries) {
            QString line = QString(kind) + ' ' + entry.name + " = " + where(entry.current);
            if (entry.replaced)
                line += " over " + where(*entry.replaced);
            result.append(line);
        }
    };
    add("key", state.keys);
    add("var", state.variables);
    add("alias", state.aliases);
    result.sort();
    return result;
}

} // namespace

void TestStartupRun::endState_data()
{
    // The game number goes through gameFromStoredNumber; the rows pair 0, 1 and 2 with Quake,
    // Quake II and Quake III. "ran" holds the default.cfg, config and autoexec slots in that
    // order. An empty string means that slot ran nothing, and an archive member reads "archive:
    // member".
    QTest::addColumn<int>("game");
    QTest::addColumn<Files>("files");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("ran");
    QTest::addColumn<QStringList>("state");

    QTest::newRow("Quake: pak default, config, autoexec")
        << 0
        << Files{{"id1/pak0.pak/default.cfg", "unbindall\nbind ctrl +attack\nbind w +forward\nsensitivity 3\n"},
                 {"id1/config.cfg", "bind CTRL \"+jump\"\nsensitivity \"5\"\n"},
                 {"id1/autoexec.cfg", "// mine\nbind mouse1 +attack; sensitivity 7\nalias zoom \"fov 90\"\n"}}
        << "id1" << QStringList{"id1/pak0.pak: default.cfg", "id1/config.cfg", "id1/autoexec.cfg"}
        << QStringList{
               "alias zoom = fov 90 @ id1/autoexec.cfg:3 setup",
               "key CTRL = +jump @ id1/config.cfg:1 over +attack @ id1/pak0.pak: default.cfg:2",
               "key MOUSE1 = +attack @ id1/autoexec.cfg:2 setup",
               "key w = +forward @ id1/pak0.pak: default.cfg:3",
               "var sensitivity = 7 @ id1/autoexec.cfg:2 setup over 5 @ id1/config.cfg:2",
           };
    // Only pak1's default.cfg runs, and only the mod folder's config and autoexec run, so "bind x
    // base" leaves nothing. "unbind ctrl" removes the key. The trailing "u" is dropped from hand,
    // and badset leaves no entry. MOUSE1 from mine.cfg is marked setup because autoexec ran it,
    // and it is listed as a replacement even though the value is the same.
    QTest::newRow("Quake II: pak1 over pak0, mod over base, unbind")
        << 1
        << Files{{"baseq2/pak0.pak/default.cfg", "bind ctrl +attack\n"},
                 {"baseq2/pak1.pak/default.cfg", "unbindall\nbind ctrl +attack\nbind mouse1 +attack\nset hand 0\n"},
                 {"baseq2/config.cfg", "bind x base\n"},
                 {"ctf/config.cfg", "unbind ctrl\nset hand 2 u\nset name Player u\n"},
                 {"ctf/autoexec.cfg", "set hand 1\nexec mine.cfg\n"},
                 {"ctf/mine.cfg", "bind MOUSE1 \"+attack\"\nset badset 1 x\n"}}
        << "ctf" << QStringList{"baseq2/pak1.pak: default.cfg", "ctf/config.cfg", "ctf/autoexec.cfg"}
        << QStringList{
               "key MOUSE1 = +attack @ ctf/mine.cfg:1 setup over +attack @ baseq2/pak1.pak: default.cfg:3",
               "var hand = 1 @ ctf/autoexec.cfg:1 setup over 2 @ ctf/config.cfg:2",
               "var name = Player @ ctf/config.cfg:3",
           };
    // The entry is ctf but only baseq2 has an autoexec.cfg, so the config and autoexec slots stay
    // empty and "a" keeps b.
    QTest::newRow("Quake II runs autoexec.cfg only when it lies in the mod folder")
        << 1
        << Files{{"baseq2/pak0.pak/default.cfg", "bind a b\n"}, {"baseq2/autoexec.cfg", "bind a c\n"}}
        << "ctf" << QStringList{"baseq2/pak0.pak: default.cfg", "", ""}
        << QStringList{"key a = b @ baseq2/pak0.pak: default.cfg:1"};
    // q3config.cfg takes the config slot. "Sensitivity" replaces the default's "sensitivity"
    // despite the different case and keeps the newer spelling. "exec keys" finds keys.cfg once the
    // comment is stripped, and "alias x y" yields no alias entry.
    QTest::newRow("Quake III: q3config, seta, case of variables, exec adds .cfg")
        << 2
        << Files{{"baseq3/default.cfg", "unbindall\nbind TAB +scores\nseta sensitivity 5\n"},
                 {"baseq3/q3config.cfg", "seta Sensitivity \"9\"\nbind TAB \"+scores\"\n"},
                 {"baseq3/autoexec.cfg", "exec keys /* a note */\n"},
                 {"baseq3/keys.cfg", "bind f \"vstr zoom\" // zoom\nset zoom \"cg_fov 30\"\nalias x y\n"}}
        << "baseq3" << QStringList{"baseq3/default.cfg", "baseq3/q3config.cfg", "baseq3/autoexec.cfg"}
        << QStringList{
               "key TAB = +scores @ baseq3/q3config.cfg:2 over +scores @ baseq3/default.cfg:2",
               "key f = vstr zoom @ baseq3/keys.cfg:1 setup",
               "var Sensitivity = 9 @ baseq3/q3config.cfg:1 over 5 @ baseq3/default.cfg:3",
               "var zoom = cg_fov 30 @ baseq3/keys.cfg:2 setup",
           };
    // pak8.pk3's default.cfg wins over pak0.pk3's, so cg_fov 90 never appears. The mod's q3config
    // replaces the base's, and the autoexec in osp's pk3 runs, but its value carries no " setup"
    // mark.
    QTest::newRow("Quake III: pk3 default, a mod's q3config, the base's autoexec in a pk3 is run too")
        << 2
        << Files{{"baseq3/pak0.pk3/default.cfg", "unbindall\nbind MOUSE1 +attack\nseta cg_fov 90\n"},
                 {"baseq3/pak8.pk3/default.cfg", "unbindall\nbind MOUSE1 +attack\nbind SPACE +moveup\n"},
                 {"baseq3/q3config.cfg", "seta cg_fov 110\n"},
                 {"osp/q3config.cfg", "bind SPACE +moveup\nseta cg_fov 100\n"},
                 {"osp/zz-osp.pk3/autoexec.cfg", "seta cg_fov 105\n"}}
        << "osp" << QStringList{"baseq3/pak8.pk3: default.cfg", "osp/q3config.cfg", "osp/zz-osp.pk3: autoexec.cfg"}
        << QStringList{
               "key MOUSE1 = +attack @ baseq3/pak8.pk3: default.cfg:2",
               "key SPACE = +moveup @ osp/q3config.cfg:1 over +moveup @ baseq3/pak8.pk3: default.cfg:3",
               "var cg_fov = 105 @ osp/zz-osp.pk3: autoexec.cfg:1 over 100 @ osp/q3config.cfg:2",
           };
    QTest::newRow("files that exec each other stop")
        << 1 << Files{{"baseq2/autoexec.cfg", "exec a.cfg\n"}, {"baseq2/a.cfg", "bind a b\nexec autoexec.cfg\n"}}
        << "baseq2" << QStringList{"", "", "baseq2/autoexec.cfg"}
        << QStringList{"key a = b @ baseq2/a.cfg:1 setup over b @ baseq2/a.cfg:1 setup"};
    QTest::newRow("a NUL ends the text, keys the game does not know bind nothing")
        << 0 << Files{{"id1/autoexec.cfg", QString("bind nokey x\nbind a b\n") + QChar(0) + "bind c d\n"}}
        << "id1" << QStringList{"", "", "id1/autoexec.cfg"}
        << QStringList{"key a = b @ id1/autoexec.cfg:2 setup"};
}

void TestStartupRun::endState()
{
    QFETCH(int, game);
    QFETCH(Files, files);
    QFETCH(QString, entry);
    QFETCH(QStringList, ran);
    QFETCH(QStringList, state);
    // Each row gets its own empty directory, so files from one row cannot leak into the next.
    QTemporaryDir dir;
    makeFiles(dir.path(), files);
    const StartupState result = StartupRun::of(gameFromStoredNumber(game), dir.path(), entry);
    QStringList files_run;
    for (const StartupState::FileRun &file : result.filesRun)
        files_run.append(file.file);
    QCOMPARE(files_run, ran);
    QCOMPARE(described(result), state);
    // Every row must also run without any reported problem.
    QCOMPARE(result.problems, QStringList());
}

void TestStartupRun::searchFolders_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("entry");
    // An entry starting with "G/" stands for the game folder: "G/ctf".mid(1) gives "/ctf", which
    // becomes "/games/quake/ctf".
    QTest::addColumn<QStringList>("folders"); // below the game folder, "/" for outside it

    QTest::newRow("mod below the game folder") << 1 << "ctf" << QStringList{"G/ctf", "G/baseq2"};
    QTest::newRow("base folder alone") << 1 << "baseq2" << QStringList{"G/baseq2"};
    // A folder nested inside a mod searches the mod's top folder, osp, not osp/cfgs.
    QTest::newRow("folder inside a mod") << 2 << "osp/cfgs" << QStringList{"G/osp", "G/baseq3"};
    QTest::newRow("Quake's base") << 0 << "id1" << QStringList{"G/id1"};
    // For a full path the base folder is taken as a sibling of the entry, under the same parent.
    QTest::newRow("full path elsewhere") << 0 << "/elsewhere/quake/ktx"
                                         << QStringList{"/elsewhere/quake/ktx", "/elsewhere/quake/id1"};
}

void TestStartupRun::searchFolders()
{
    QFETCH(int, game);
    QFETCH(QString, entry);
    QFETCH(QStringList, folders);
#ifdef Q_OS_WIN
    if (entry.startsWith('/'))
        QSKIP("A full path on Windows starts with a drive letter");
#endif
    const QString gameFolder = QStringLiteral("/games/quake");
    // A relative entry is joined to the game folder. A full path is used as is, matching how the
    // folders column is expanded below.
    const QString configFolder = entry.startsWith('/') ? entry : gameFolder + '/' + entry;
    QStringList expected;
    for (const QString &folder : folders)
        expected.append(folder.startsWith("G/") ? gameFolder + folder.mid(1) : folder);
    QCOMPARE(StartupRun::searchFolders(gameFromStoredNumber(game), gameFolder, configFolder), expected);
}

void TestStartupRun::setupOverGameWrittenValue()
{
    // The setup wins at start over what the game wrote at quit; the same value is no conflict, and a
    // value from the game's default.cfg is not one the player changed in the menu.
    QTemporaryDir dir;
    makeFiles(dir.path(), {{"baseq2/pak0.pak/default.cfg", "bind a b\nset fov 90\n"},
                           {"baseq2/config.cfg", "bind a menu\nset crosshair 1\nset sensitivity 3\n"},
                           {"baseq2/autoexec.cfg", "bind a mine\nset crosshair 1\nset sensitivity 4\nset fov 100\n"}});
    const StartupState state = StartupRun::of(Game::Quake2, dir.path(), "baseq2");
    QMap<QString, bool> overrides;
    for (const StartupState::Entry &entry : state.keys + state.variables)
        overrides.insert(entry.name, entry.setupOverridesGame());
    // Worked through the files: a is "mine" over the game's "menu", so true; crosshair is 1 in
    // both, so false; sensitivity is 4 over 3, so true; fov is 100 over default.cfg's 90, so
    // false.
    const QMap<QString, bool> expected{{"a", true}, {"crosshair", false}, {"sensitivity", true}, {"fov", false}};
    QCOMPARE(overrides, expected);
}

void TestStartupRun::damagedPackNamedAndRestShown()
{
    QTemporaryDir dir;
    makeFiles(dir.path(), {{"baseq2/autoexec.cfg", "bind a mine\n"}});
    // Writes pak0.pak as twelve raw bytes instead of a pack built by PackFixture::pack.
    QVERIFY(PackFixture::write(dir.filePath("baseq2/pak0.pak"), QByteArray("PACK\xff\xff\xff\x7f\0\0\0\0", 12)));
    const StartupState state = StartupRun::of(Game::Quake2, dir.path(), "baseq2");
    // The bad pack gives exactly one problem, naming its path with native separators. The loose
    // autoexec.cfg is still applied afterwards.
    QCOMPARE(state.problems.size(), 1);
    QVERIFY(state.problems.front().contains(QDir::toNativeSeparators(dir.filePath("baseq2/pak0.pak"))));
    QCOMPARE(described(state), QStringList{"key a = mine @ baseq2/autoexec.cfg:1 setup"});
}

void TestStartupRun::readsNothingButWritesNothing()
{
    QTemporaryDir dir;
    makeFiles(dir.path(), {{"baseq2/pak0.pak/default.cfg", "bind a b\n"}, {"ctf/autoexec.cfg", "bind a c\n"}});
    QDir folder(dir.path());
    // Records path, size and millisecond modification time for every entry in the top, baseq2 and
    // ctf folders. Equal listings before and after mean no file was created, changed or removed
    // there.
    const auto listing = [&folder] {
        QStringList all;
        for (const char *sub : {"", "baseq2", "ctf"})
            for (const QFileInfo &info : QDir(folder.filePath(QString::fromLatin1(sub))).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                all.append(info.filePath() + ' ' + QString::number(info.size()) + ' ' +
                           info.lastModified().toString(Qt::ISODateWithMs));
        return all;
    };
    const QStringList before = listing();
    const StartupState state = StartupRun::of(Game::Quake2, dir.path(), "ctf");
    // One key confirms the run really read the files, so an unchanged listing is not explained by
    // nothing having been opened.
    QCOMPARE(state.keys.size(), 1);
    QCOMPARE(listing(), before);
}

// Runs without a GUI application, as only files and parsing are involved.
QTEST_GUILESS_MAIN(TestStartupRun)
#include "tst_StartupRun.moc"
