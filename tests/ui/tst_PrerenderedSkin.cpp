/*
 * Checks that the background and window icon built into the resources match, pixel for pixel, what
 * MainWindowSkin paints now. The background is checked once for the C locale and for each
 * installed translation, at device pixel ratios 1 and 2. Ratios 1.25, 1.5 and 3 are then checked
 * only for image size, device pixel ratio and transparency against the window's client region.
 * Translations::install switches the language before each background row.
 */
#include "app/Translations.h"
#include "ui/skin/MainWindowGeometry.h"
#include "ui/skin/MainWindowSkin.h"
#include "ui/skin/PrerenderedSkin.h"
#include "ui/skin/SkinResources.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The pictures the build paints and builds in are the very pictures the painting code makes now, for
// every language the program speaks: the window's look, its mask and its click areas stay one.
class TestPrerenderedSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The data rows leave the last language installed; this puts the C locale back.
    void cleanupTestCase() { Translations::install(QLocale::c()); }
    void backgroundAsPainted_data();
    void backgroundAsPainted();
    void otherRatios_data();
    void otherRatios();
    void iconAsPainted();
};

void TestPrerenderedSkin::backgroundAsPainted_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("ratio");
    QStringList locales = {QStringLiteral("C")};
    for (const QString &file :
         QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("kelvantrix_*.qm")}))
        locales << file.mid(11).chopped(3);
    // At least one translation must be found beside "C", or a missing translations folder would
    // pass with only the C locale tested.
    QVERIFY(locales.size() > 1);
    for (const QString &locale : locales) {
        for (const int ratio : {1, 2})
            QTest::addRow("%s@%dx", qPrintable(locale), ratio) << locale << ratio;
    }
}

void TestPrerenderedSkin::backgroundAsPainted()
{
    QFETCH(QString, locale);
    QFETCH(int, ratio);
    Translations::install(QLocale(locale));
    // The built-in picture is there for this language.
    PrerenderedSkin::background(ratio);
    // The built-in picture for this language and ratio must exist at the path SkinResources gives.
    QVERIFY2(QFile::exists(SkinResources::background(ratio)), qPrintable(SkinResources::background(ratio)));

    const QImage built = PrerenderedSkin::background(ratio).toImage();
    const QImage painted = MainWindowSkin::background(ratio).toImage();
    // Ratio 2 doubles both sides of the client size.
    QCOMPARE(built.size(), MainWindowGeometry::clientSize() * ratio);
    QCOMPARE(built.devicePixelRatio(), qreal(ratio));
    // Pixel for pixel; a failure says how many differ and where the first one is.
    const QImage a = built.convertToFormat(QImage::Format_ARGB32);
    const QImage b = painted.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(a.size(), b.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // The post-increment counts every mismatch but compares the old count with 0, so only
            // the first mismatch sets first.
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = QPoint(x, y);
        }
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3: %4 built, %5 painted")
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())
                            .arg(a.pixel(first), 8, 16)
                            .arg(b.pixel(first), 8, 16)));
}

void TestPrerenderedSkin::otherRatios_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("3") << 3.0;
}

void TestPrerenderedSkin::otherRatios()
{
    QFETCH(qreal, ratio);
    const QImage image = PrerenderedSkin::background(ratio).toImage();
    // Fractional sizes are scaled as QSizeF and then rounded by toSize, as at ratio 1.25 or 1.5.
    QCOMPARE(image.size(), (QSizeF(MainWindowGeometry::clientSize()) * ratio).toSize());
    QCOMPARE(image.devicePixelRatio(), ratio);
    // Still cut to the window's shape: see-through outside it, solid inside.
    const QRegion shape = MainWindowGeometry::clientRegion();
    int checked = 0;
    // Samples every 7 pixels, starting 2 in from each edge, so the 5×5 box around each point stays
    // within the client size.
    for (int y = 2; y < MainWindowGeometry::clientSize().height() - 2; y += 7) {
        for (int x = 2; x < MainWindowGeometry::clientSize().width() - 2; x += 7) {
            const QRect around(x - 2, y - 2, 5, 5);
            const bool inside = (shape & around) == QRegion(around);
            const bool outside = (shape & around).isEmpty();
            // Boxes crossing the shape's edge are skipped, so only points clearly inside or
            // outside the shape are judged.
            if (!inside && !outside)
                continue;
            // The logical point is scaled to a device pixel and floored, so at ratio 1.5 the point
            // (9,9) reads pixel (13,13).
            const int alpha = qAlpha(image.pixel(qFloor(x * ratio), qFloor(y * ratio)));
            QCOMPARE(alpha, inside ? 255 : 0);
            ++checked;
        }
    }
    // A lower bound on the points judged, so the test cannot pass when most boxes are skipped.
    QVERIFY(checked > 1000);
}

void TestPrerenderedSkin::iconAsPainted()
{
    const QIcon built = PrerenderedSkin::windowIcon();
    const QIcon painted = MainWindowSkin::windowIcon();
    QCOMPARE(built.availableSizes(), painted.availableSizes());
    // For each icon size, the built-in file must exist and its pixmap must match the painted one
    // after both are converted to ARGB32.
    for (const int size : SkinResources::iconSizes()) {
        QVERIFY(QFile::exists(SkinResources::icon(size)));
        QCOMPARE(built.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                 painted.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

QTEST_MAIN(TestPrerenderedSkin)
#include "tst_PrerenderedSkin.moc"
