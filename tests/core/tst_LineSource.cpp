#include "formats/LineSource.h"
#include "support/TestContext.h"

#include <QRandomGenerator>
#include <QTest>

// The line source reads the file in blocks; line ends and long lines may fall on any block boundary.
class TestLineSource : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Every line of the file, as the source hands them out.
    static QStringList readAll(LineSource &source)
    {
        QStringList lines;
        for (;;) {
            bool atEnd = false;
            if (source.testEnd(atEnd) || atEnd)
                break;
            QStringView line;
            if (const auto failure = source.readLine(line)) {
                lines.append(QStringLiteral("<%1>").arg(int(*failure)));
                source.skipLine();
                continue;
            }
            lines.append(line.toString());
        }
        return lines;
    }

    // The lines of the bytes by the plain rule: CR LF, CR or LF ends a line.
    static QStringList expectedLines(const QByteArray &bytes)
    {
        QStringList lines;
        QByteArray current;
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const char c = bytes.at(i);
            if (c == '\r' || c == '\n') {
                lines.append(QString::fromLatin1(current));
                current.clear();
                if (c == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                    ++i;
            } else {
                current.append(c);
            }
        }
        if (!current.isEmpty())
            lines.append(QString::fromLatin1(current));
        return lines;
    }

private Q_SLOTS:
    void lineEndAtEveryBoundary_data();
    void lineEndAtEveryBoundary();
    void mixedLineEnds();
    void tooLongLineAcrossBlocks();
};

void TestLineSource::lineEndAtEveryBoundary_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::addColumn<int>("shift"); // where the line end stands relative to the first block boundary

    for (const char *end : {"\r\n", "\r", "\n"}) {
        for (int shift : {-2, -1, 0, 1}) {
            QTest::addRow("%s at %d", end[1] ? "CR LF" : (end[0] == '\r' ? "CR" : "LF"), shift)
                << QByteArray(end) << shift;
        }
    }
}

void TestLineSource::lineEndAtEveryBoundary()
{
    QFETCH(QByteArray, end);
    QFETCH(int, shift);

    const int boundary = 256 * 1024;
    QByteArray bytes;
    while (bytes.size() < boundary - 20000)
        bytes += "bind x \"say filler\"" + end;
    // One line that runs up to the boundary, give or take the shift, then a line after it.
    bytes += QByteArray(boundary + shift - bytes.size(), 'a') + end + "after" + end;
    const QString path = m_dir.filePath(QStringLiteral("boundary.cfg"));
    writeBytes(path, bytes);

    LineSource source(path);
    QVERIFY(!source.open());
    QCOMPARE(readAll(source), expectedLines(bytes));
}

void TestLineSource::mixedLineEnds()
{
    // A megabyte of lines of any length with any line end, blank lines among them.
    QRandomGenerator random(7);
    QByteArray bytes;
    const char *ends[] = {"\r\n", "\r", "\n", "\r\r\n", "\n\r"};
    while (bytes.size() < 1024 * 1024) {
        bytes += QByteArray(random.bounded(300), char('a' + random.bounded(26)));
        bytes += ends[random.bounded(5)];
    }
    bytes += "last line without an end";
    const QString path = m_dir.filePath(QStringLiteral("mixed.cfg"));
    writeBytes(path, bytes);

    LineSource source(path);
    QVERIFY(!source.open());
    QCOMPARE(readAll(source), expectedLines(bytes));
}

void TestLineSource::tooLongLineAcrossBlocks()
{
    const QByteArray tooLong(600 * 1024, 'y');
    const QString path = m_dir.filePath(QStringLiteral("long.cfg"));
    writeBytes(path, "first\r" + tooLong + "\r\nnext\r\n");

    LineSource source(path);
    QVERIFY(!source.open());
    QStringView line;
    QVERIFY(!source.readLine(line));
    QCOMPARE(line, u"first");
    // Asked again, the long line fails again; once stepped over, the next line follows.
    QCOMPARE(source.readLine(line), StepFailure(FailureKind::LineTooLong));
    QCOMPARE(source.readLine(line), StepFailure(FailureKind::LineTooLong));
    source.skipLine();
    QVERIFY(!source.readLine(line));
    QCOMPARE(line, u"next");
    bool atEnd = false;
    QVERIFY(!source.testEnd(atEnd));
    QVERIFY(atEnd);
    QCOMPARE(source.readLine(line), StepFailure(FailureKind::DeviceIO));
}

QTEST_GUILESS_MAIN(TestLineSource)
#include "tst_LineSource.moc"
