#include <QDir>
#include <QImage>
#include <QTest>

// The pictures the windows draw are compiled into the program; a window asking for one by its resource name
// must get it, sharp enough for the size it is drawn at.
class TestPictures : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsCompiledIn_data();
    void everyPictureIsCompiledIn();
};

void TestPictures::everyPictureIsCompiledIn_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"logo-k", "type-binding", "type-setting", "type-alias", "type-comment",
                             "version-quake1", "version-quake2", "version-quake3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPictures::everyPictureIsCompiledIn()
{
    QFETCH(QString, name);
    const QImage picture(QStringLiteral(":/pictures/%1.png").arg(name));
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.size(), QSize(64, 64));
    // Drawn on the dark windows, so the corners must let the background through.
    QVERIFY(picture.hasAlphaChannel());
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
}

QTEST_MAIN(TestPictures)
#include "tst_Pictures.moc"
