/*
 * Tests PackFile, which opens Quake and Quake II pack files, lists their directory and reads
 * single entries. It refuses a damaged file with an error that names the file. It also tests
 * GameFileSearch, which builds a search order from the game, its install folder and the config
 * folders, then returns the first default.cfg found as a label and its bytes. Packs and pk3 zips
 * that fail are left out of the search and listed in problems(), and the search moves on.
 * PackFixture and ZipFixture write the bytes each test needs.
 */
#include "formats/GameFileSearch.h"
#include "formats/PackFile.h"
#include "support/PackFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Quake's and Quake II's pack files: the directory and the one file asked for, damaged files refused,
// and the order in which each game searches its folders and pack files.
class TestPackFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsDirectoryAndOneFile();
    void refusesDamagedFiles_data();
    void refusesDamagedFiles();
    void refusesEntryOutsideFile_data();
    void refusesEntryOutsideFile();
    void searchOrder_data();
    void searchOrder();
    void damagedPackIsLeftOutAndNamed();
    void namesLeavingTheFolderAreNotSearched();
    void letterCaseOfNamesInPacks();
    void zipFiles_data();
    void zipFiles();
    void damagedZipFiles_data();
    void damagedZipFiles();
};

void TestPackFile::readsDirectoryAndOneFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pak0.pak");
    // The three files are packed in this order, and their data follows the 12-byte header one
    // after the other.
    QVERIFY(PackFixture::write(path, PackFixture::pack({{"maps/e1m1.bsp", QByteArray(1000, 'x')},
                                                          {"default.cfg", "bind a +moveleft\n"},
                                                          {"gfx/conback.lmp", "abc"}})));
    PackFile pack;
    QVERIFY2(pack.open(path), qPrintable(pack.errorString()));
    QCOMPARE(pack.count(), 3);
    QCOMPARE(pack.entry(2).name, QString("gfx/conback.lmp"));
    QCOMPARE(pack.entry(2).size, 3);
    const std::optional<PackFile::Entry> entry = pack.find("default.cfg", Qt::CaseSensitive);
    QVERIFY(entry);
    // The first file's data starts right after the 12-byte header and takes 1000 bytes, so
    // default.cfg starts at 12 + 1000 = 1012.
    QCOMPARE(entry->offset, 12 + 1000);
    QCOMPARE(pack.read(*entry), QByteArray("bind a +moveleft\n"));
    QVERIFY(!pack.find("autoexec.cfg", Qt::CaseSensitive));
    // Whole names only, and none longer than a directory entry holds.
    QVERIFY(!pack.find("default.cf", Qt::CaseInsensitive));
    QVERIFY(!pack.find("default.cfg.bak", Qt::CaseInsensitive));
    QVERIFY(!pack.find(QString(60, 'a'), Qt::CaseInsensitive));
}

void TestPackFile::refusesDamagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // largest is the file count limit passed to open. Only the last row depends on it.
    QTest::addColumn<int>("largest");
    QTest::addColumn<QString>("error");

    const QByteArray body("bind a b\n");
    const QByteArray entry = PackFixture::entry("default.cfg", 12, qint32(body.size()));
    QTest::newRow("empty") << QByteArray() << 0 << "is not a pack file";
    QTest::newRow("shorter than a header") << QByteArray("PACK\0\0\0", 7) << 0 << "is not a pack file";
    // These bytes begin like a zip local header, so they are not a pack file.
    QTest::newRow("not PACK") << QByteArray("PK\3\4").append(20, '\0') << 0 << "is not a pack file";
    // The header claims 128 bytes of directory, which is two 64-byte entries, but only one entry
    // follows.
    QTest::newRow("directory past the end")
        << PackFixture::header(12 + qint32(body.size()), 128) + body + entry << 0 << "directory lies outside";
    QTest::newRow("directory truncated")
        << (PackFixture::header(12 + qint32(body.size()), 64) + body + entry).left(50) << 0
        << "directory lies outside";
    QTest::newRow("negative directory size")
        << PackFixture::header(12, -64) + body + entry << 0 << "directory lies outside";
    QTest::newRow("negative directory start")
        << PackFixture::header(-100, 64) + body + entry << 0 << "directory lies outside";
    // A directory starting at offset 4 overlaps the 12-byte header, even when its size is 0.
    QTest::newRow("directory in the header") << PackFixture::header(4, 0) << 0 << "directory lies outside";
    // 63 is not a whole number of 64-byte entries.
    QTest::newRow("size not whole entries")
        << PackFixture::header(12 + qint32(body.size()), 63) + body + entry << 0 << "directory lies outside";
    QTest::newRow("huge count, file too short")
        << PackFixture::header(12, 0x7fffffc0) + body + entry << 0 << "directory lies outside";
    QByteArray many;
    for (int i = 0; i < 3; ++i)
        many += PackFixture::entry("f" + QByteArray::number(i), 12, 0);
    // Three entries of size 0 at offset 12 have a valid layout, so only the limit of 2 refuses
    // them. The message quotes both counts.
    QTest::newRow("more files than the game takes")
        << PackFixture::header(12, qint32(many.size())) + many << 2 << "holds 3 files, more than the game takes (2)";
}

void TestPackFile::refusesDamagedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, largest);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("pak0.pak");
    QVERIFY(PackFixture::write(path, bytes));
    PackFile pack;
    QVERIFY(!pack.open(path, largest));
    QVERIFY2(pack.errorString().contains(error), qPrintable(pack.errorString()));
    QVERIFY2(pack.errorString().contains("pak0.pak"), qPrintable(pack.errorString()));
    // A failed open leaves no entries behind.
    QCOMPARE(pack.count(), 0);
}

void TestPackFile::refusesEntryOutsideFile_data()
{
    QTest::addColumn<qint32>("offset");
    QTest::addColumn<qint32>("size");

    // The body takes bytes 12 to 21 and the one entry takes 21 to 85, so the file is 85 bytes
    // long. Every row points past that or is negative.
    QTest::newRow("past the end") << 12 << 1000;
    QTest::newRow("starts past the end") << 5000 << 1;
    QTest::newRow("negative offset") << -1 << 4;
    QTest::newRow("negative size") << 12 << -4;
    // The sum 0x7ffffff0 + 0x7ffffff0 does not fit in 32 bits, and read must still refuse it.
    QTest::newRow("offset and size overflow 32 bits") << 0x7ffffff0 << 0x7ffffff0;
}

void TestPackFile::refusesEntryOutsideFile()
{
    QFETCH(qint32, offset);
    QFETCH(qint32, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("pak1.pak");
    const QByteArray body("bind a b\n");
    QVERIFY(PackFixture::write(path, PackFixture::header(12 + qint32(body.size()), 64) + body +
                                         PackFixture::entry("default.cfg", offset, size)));
    PackFile pack;
    // The directory itself is sound, so open succeeds. A bad entry only shows when it is read.
    QVERIFY2(pack.open(path), qPrintable(pack.errorString()));
    const std::optional<PackFile::Entry> entry = pack.find("default.cfg", Qt::CaseSensitive);
    QVERIFY(entry);
    QVERIFY(!pack.read(*entry));
    QVERIFY2(pack.errorString().contains("default.cfg lies outside the file"), qPrintable(pack.errorString()));
}

void TestPackFile::searchOrder_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QStringList>("paks"); // below the game folder, each holding default.cfg
    QTest::addColumn<QStringList>("loose");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("order");

    // Every game searches a folder's pack files before its loose files, the higher number first, and
    // the mod folder before the base folder.
    QTest::newRow("Quake: pak1 over pak0 over loose")
        << 0 << QStringList{"id1/pak0.pak", "id1/pak1.pak"} << QStringList{"id1/default.cfg"}
        << "id1/pak1.pak: default.cfg" << QStringList{"id1/pak1.pak", "id1/pak0.pak", "id1"};
    QTest::newRow("Quake stops at the first missing number")
        << 0 << QStringList{"id1/pak0.pak", "id1/pak2.pak"} << QStringList{} << "id1/pak0.pak: default.cfg"
        << QStringList{"id1/pak0.pak", "id1"};
    // Quake II looks at each number up to 9, so pak2 is found even though pak1 is missing.
    QTest::newRow("Quake II takes pak0 to pak9 with gaps")
        << 1 << QStringList{"baseq2/pak0.pak", "baseq2/pak2.pak"} << QStringList{}
        << "baseq2/pak2.pak: default.cfg" << QStringList{"baseq2/pak2.pak", "baseq2/pak0.pak", "baseq2"};
    QTest::newRow("mod's loose file over the base's pack")
        << 1 << QStringList{"baseq2/pak0.pak"} << QStringList{"ctf/default.cfg"} << "ctf/default.cfg"
        << QStringList{"ctf", "baseq2/pak0.pak", "baseq2"};
    QTest::newRow("mod's pack over the mod's loose file")
        << 1 << QStringList{"ctf/pak0.pak", "baseq2/pak0.pak"} << QStringList{"ctf/default.cfg"}
        << "ctf/pak0.pak: default.cfg" << QStringList{"ctf/pak0.pak", "ctf", "baseq2/pak0.pak", "baseq2"};
    QTest::newRow("loose file alone") << 0 << QStringList{} << QStringList{"id1/default.cfg"}
                                      << "id1/default.cfg" << QStringList{"id1"};
    QTest::newRow("none") << 1 << QStringList{} << QStringList{} << QString() << QStringList{"baseq2"};
}

void TestPackFile::searchOrder()
{
    QFETCH(int, game);
    QFETCH(QStringList, paks);
    QFETCH(QStringList, loose);
    QFETCH(QString, found);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    const QString gameFolder = dir.path();
    for (const QString &pak : paks)
        QVERIFY(PackFixture::write(dir.filePath(pak), PackFixture::pack({{"default.cfg", pak.toUtf8()}})));
    for (const QString &file : loose)
        QVERIFY(PackFixture::write(dir.filePath(file), file.toUtf8()));
    QStringList folders;
    // The folders are passed in the order the row expects, mod before base. The .pak entries come
    // from scanning those folders.
    for (const QString &folder : order) {
        if (!folder.endsWith(".pak"))
            folders.append(dir.filePath(folder));
    }
    GameFileSearch search(gameFromStoredNumber(game), gameFolder, folders);
    QCOMPARE(search.searchOrder(), order);
    QVERIFY(search.problems().isEmpty());
    const std::optional<GameFileSearch::Found> result = search.find("default.cfg");
    QCOMPARE(result ? result->label : QString(), found);
    if (result) {
        // Each file holds the name of where it lies.
        QCOMPARE(QString::fromUtf8(result->bytes), found.section(':', 0, 0));
    }
}

void TestPackFile::damagedPackIsLeftOutAndNamed()
{
    QTemporaryDir dir;
    // pak1 has the right first four bytes but a broken header. pak2 opens, but its one entry
    // claims 900 bytes from offset 12 in a 76-byte file.
    QVERIFY(PackFixture::write(dir.filePath("baseq2/pak0.pak"), PackFixture::pack({{"default.cfg", "good"}})));
    QVERIFY(PackFixture::write(dir.filePath("baseq2/pak1.pak"), "PACK garbage"));
    QVERIFY(PackFixture::write(dir.filePath("baseq2/pak2.pak"),
                               PackFixture::header(12, 64) + PackFixture::entry("default.cfg", 12, 900)));
    GameFileSearch search(Game::Quake2, dir.path(), {dir.filePath("baseq2")});
    const std::optional<GameFileSearch::Found> found = search.find("default.cfg");
    QVERIFY(found);
    QCOMPARE(found->label, QString("baseq2/pak0.pak: default.cfg"));
    QCOMPARE(found->bytes, QByteArray("good"));
    // Each broken pack gives one problem. The search still reaches pak0, so a damaged pack does
    // not end the search.
    QCOMPARE(search.problems().size(), 2);
    QVERIFY(search.problems().at(0).contains("pak1.pak"));
    QVERIFY(search.problems().at(1).contains("pak2.pak"));
    QVERIFY(search.problems().at(1).contains("default.cfg lies outside the file"));
}

void TestPackFile::namesLeavingTheFolderAreNotSearched()
{
    QTemporaryDir dir;
    QVERIFY(PackFixture::write(dir.filePath("secret.cfg"), "bind a b"));
    QVERIFY(PackFixture::write(dir.filePath("baseq2/x.cfg"), "bind a b"));
    GameFileSearch search(Game::Quake2, dir.path(), {dir.filePath("baseq2")});
    QVERIFY(search.find("x.cfg"));
    // A relative name that climbs out of the folder, and an absolute path, are both refused even
    // though the file exists.
    QVERIFY(!search.find("../secret.cfg"));
    QVERIFY(!search.find(dir.filePath("secret.cfg")));
}

void TestPackFile::letterCaseOfNamesInPacks()
{
    // Quake compares the names in its pack files as they stand, Quake II whatever their case.
    QTemporaryDir dir;
    // The same pack with an upper-case name goes into both games' base folders, and each search
    // asks for the lower-case name.
    const QByteArray pak = PackFixture::pack({{"DEFAULT.CFG", "upper"}});
    QVERIFY(PackFixture::write(dir.filePath("id1/pak0.pak"), pak));
    QVERIFY(PackFixture::write(dir.filePath("baseq2/pak0.pak"), pak));
    GameFileSearch quake(Game::Quake1, dir.path(), {dir.filePath("id1")});
    QVERIFY(!quake.find("default.cfg"));
    GameFileSearch quake2(Game::Quake2, dir.path(), {dir.filePath("baseq2")});
    QVERIFY(quake2.find("default.cfg"));
}

void TestPackFile::zipFiles_data()
{
    QTest::addColumn<QStringList>("pk3s"); // below baseq3, each holding default.cfg
    QTest::addColumn<bool>("deflated");
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("order");

    // Quake III searches a folder's pk3 files before its loose files, the name last in the alphabet first,
    // letter case aside.
    QTest::newRow("pak1 over pak0, deflated")
        << QStringList{"pak0.pk3", "pak1.pk3"} << true << "baseq3/pak1.pk3: default.cfg"
        << QStringList{"baseq3/pak1.pk3", "baseq3/pak0.pk3", "baseq3"};
    QTest::newRow("stored")
        << QStringList{"pak0.pk3"} << false << "baseq3/pak0.pk3: default.cfg"
        << QStringList{"baseq3/pak0.pk3", "baseq3"};
    QTest::newRow("letter case aside")
        << QStringList{"zz-mine.pk3", "PAK8.pk3", "pak0.pk3"} << true << "baseq3/zz-mine.pk3: default.cfg"
        << QStringList{"baseq3/zz-mine.pk3", "baseq3/PAK8.pk3", "baseq3/pak0.pk3", "baseq3"};
}

void TestPackFile::zipFiles()
{
    QFETCH(QStringList, pk3s);
    QFETCH(bool, deflated);
    QFETCH(QString, found);
    QFETCH(QStringList, order);
    QTemporaryDir dir;
    QVERIFY(PackFixture::write(dir.filePath("baseq3/default.cfg"), "loose"));
    for (const QString &pk3 : pk3s) {
        // A long, repetitive config, so that deflating makes it smaller than it is.
        const QByteArray config = "// " + pk3.toUtf8() + "\n" + QByteArray("bind a +attack\n").repeated(200);
        QVERIFY(ZipFixture::write(dir.filePath("baseq3/" + pk3),
                                  {{"scripts/x.shader", "x", true}, {"DEFAULT.CFG", config, deflated}}));
    }
    GameFileSearch search(Game::Quake3, dir.path(), {dir.filePath("baseq3")});
    QCOMPARE(search.searchOrder(), order);
    QCOMPARE(search.problems(), QStringList());
    const std::optional<GameFileSearch::Found> result = search.find("default.cfg");
    QVERIFY(result);
    // The label keeps the member name as it is stored, upper case, even though the lookup used
    // lower case.
    QCOMPARE(result->label, QString(found).replace("default.cfg", "DEFAULT.CFG"));
    QVERIFY(result->bytes.startsWith("// " + found.section('/', 1).section(':', 0, 0).toUtf8() + "\n"));
    // The size is 3 for "// ", plus the pk3 name, plus 1 for the newline, plus 200 copies of a
    // 15-byte line. For pak1.pk3 that is 3 + 8 + 1 + 3000 = 3012.
    QCOMPARE(result->bytes.size(), 3 + found.section('/', 1).section(':', 0, 0).size() + 1 + 15 * 200);
}

void TestPackFile::damagedZipFiles_data()
{
    QTest::addColumn<int>("damage");
    QTest::addColumn<QString>("error");

    QTest::newRow("not a zip") << 0 << "is not a zip file";
    QTest::newRow("truncated: no directory") << 1 << "is not a zip file";
    QTest::newRow("flipped byte in the deflated data") << 2 << "default.cfg cannot be read";
    QTest::newRow("size in the directory too small") << 3 << "default.cfg cannot be read";
}

void TestPackFile::damagedZipFiles()
{
    QFETCH(int, damage);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("baseq3/pak0.pk3");
    // The config is 19 × 50 = 950 bytes, written deflated.
    const QByteArray config = QByteArray("seta sensitivity 5\n").repeated(50);
    QVERIFY(ZipFixture::write(path, {{"default.cfg", config, true}}));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The fixed local header is 30 bytes and the name is 11, with no extra field, so the data
    // starts at byte 41.
    const qsizetype data = 30 + qsizetype(strlen("default.cfg")); // the local header, then the data
    switch (damage) {
    case 0:
        bytes = "PK nothing like a zip file";
        break;
    case 1:
        // Cutting the file in half drops the central directory at its end.
        bytes.truncate(bytes.size() / 2);
        break;
    case 2:
        // Flipping byte 46 damages the deflate stream itself, not a header.
        bytes[data + 5] = char(bytes.at(data + 5) ^ 0x55);
        break;
    case 3: {
        // The uncompressed size in the central directory's entry: 24 bytes into it.
        const qsizetype central = bytes.lastIndexOf(QByteArray("PK\x01\x02"));
        QVERIFY(central > 0);
        // Written little-endian, the low two bytes of the 32-bit size become 10, 0. The upper
        // bytes are already 0, because 950 fits in 16 bits, so the directory claims 10 bytes where
        // 950 inflate.
        bytes[central + 24] = 10;
        bytes[central + 25] = 0;
        break;
    }
    }
    // The damaged bytes replace the whole file, since the new contents may be shorter.
    file.resize(0);
    file.seek(0);
    file.write(bytes);
    file.close();
    // The loose file sits in the same folder and is searched after the pk3.
    QVERIFY(PackFixture::write(dir.filePath("baseq3/default.cfg"), "loose"));
    GameFileSearch search(Game::Quake3, dir.path(), {dir.filePath("baseq3")});
    const std::optional<GameFileSearch::Found> found = search.find("default.cfg");
    // The damaged pk3 is named, and the search goes on to the loose file.
    QVERIFY(found);
    QCOMPARE(found->bytes, QByteArray("loose"));
    QCOMPARE(search.problems().size(), 1);
    QVERIFY2(search.problems().front().contains(error), qPrintable(search.problems().front()));
    QVERIFY(search.problems().front().contains("pak0.pk3"));
}

QTEST_GUILESS_MAIN(TestPackFile)
#include "tst_PackFile.moc"
