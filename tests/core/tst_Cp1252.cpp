#include "formats/CharSearch.h"
#include "formats/Cp1252.h"
#include "formats/TextCopy.h"

#include <QTest>

#include <algorithm>

// The code page, the searches and the copies do plain text many characters at a time and the rest one by
// one: whatever the length of a text and wherever its other characters stand, both ways give the same
// bytes and characters.
class TestCp1252 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodeAnyPlace();
    void encodeAnyPlace();
    void everyByteRoundTrips();
    void asciiStopsWhereItMust();
    void searchFindsTheFirst();
    void copiesEveryLengthAndPlace();
};

namespace {

// Texts of every length up to a few blocks.
constexpr qsizetype LongestText = 41;

QByteArray asciiBytes(qsizetype size)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < size; ++i)
        bytes.append("seta cl_maxpackets \"30\" // net"[i % 30]);
    return bytes;
}

QString asciiText(qsizetype size)
{
    return QString::fromLatin1(asciiBytes(size));
}

} // namespace

void TestCp1252::decodeAnyPlace()
{
    for (const unsigned char high : {0x80, 0x81, 0x8A, 0x9F, 0xA0, 0xE9, 0xFF}) {
        for (qsizetype size = 1; size <= LongestText; ++size) {
            for (qsizetype at = 0; at < size; ++at) {
                QByteArray bytes = asciiBytes(size);
                bytes[at] = char(high);
                // Byte by byte, each one alone.
                QString expected;
                for (const char byte : bytes)
                    expected += Cp1252::decode(&byte, 1);
                QCOMPARE(Cp1252::decode(bytes), expected);
                // Appended to text already there.
                QString text = QStringLiteral("ab");
                Cp1252::appendDecoded(bytes.constData(), bytes.size(), text);
                QCOMPARE(text, QStringLiteral("ab") + expected);
            }
        }
    }
    QCOMPARE(Cp1252::decode(QByteArray("\x80\x9F\x81")),
             QString(QChar(0x20AC)) + QChar(0x0178) + QChar(0x81));
}

void TestCp1252::encodeAnyPlace()
{
    // Characters the code page holds, one it does not, and one outside the basic plane (a pair).
    const QList<QString> others = {QString(QChar(0xE9)), QString(QChar(0x20AC)), QString(QChar(0x0100)),
                                   QString(QChar(0x8A9E)), QString::fromUtf8("\U0001F600")};
    for (const QString &other : others) {
        for (qsizetype size = 1; size <= LongestText; ++size) {
            for (qsizetype at = 0; at < size; ++at) {
                const QString text = asciiText(size).replace(at, 1, other);
                // Character by character (a pair as one), each alone.
                QByteArray expected;
                for (qsizetype i = 0; i < text.size(); ++i) {
                    const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
                    expected += Cp1252::encode(text.mid(i, length));
                    i += length - 1;
                }
                QCOMPARE(Cp1252::encode(text), expected);
                QCOMPARE(expected.size(), text.size() - (other.size() - 1));
                QByteArray into("ab");
                Cp1252::encodeInto(text, into);
                QCOMPARE(into, "ab" + expected);
            }
        }
    }
    QCOMPARE(Cp1252::encode(QString(QChar(0x20AC)) + QChar(0x0100) + u'x'), QByteArray("\x80?x"));
}

void TestCp1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 0; byte < 256; ++byte)
            all.append(char(byte));
    }
    for (qsizetype start = 0; start < 20; ++start) {
        const QByteArray bytes = all.sliced(start);
        QCOMPARE(Cp1252::encode(Cp1252::decode(bytes)), bytes);
    }
}

void TestCp1252::asciiStopsWhereItMust()
{
    const CharSearch::AnyOf<u'"', u';'> stops;
    for (qsizetype size = 0; size <= LongestText; ++size) {
        for (qsizetype at = 0; at <= size; ++at) {
            for (const char16_t c : {u'"', u';', char16_t(0x80), char16_t(0xE9), char16_t(0xFFFF)}) {
                QString text = asciiText(size);
                // Quotes of the filler would stop first: none here.
                text.replace(u'"', u'x');
                if (at < size)
                    text[at] = QChar(c);
                QByteArray dest(size, '\0');
                const qsizetype done = Cp1252::encodeAsciiUntil(text, dest.data(), stops);
                QCOMPARE(done, at);
                QCOMPARE(dest.first(done), text.first(done).toLatin1());
                // Without stops, only the character from 0x80 up stops it.
                const qsizetype plain = Cp1252::encodeAsciiUntil(text, dest.data(), CharSearch::Nothing());
                QCOMPARE(plain, at < size && c >= 0x80 ? at : size);
            }
        }
    }
}

void TestCp1252::searchFindsTheFirst()
{
    using Word = CharSearch::Either<CharSearch::SpaceOrControl, CharSearch::AnyOf<u'"', u';'>>;
    const auto firstOf = [](QStringView text, qsizetype from, const auto &isWanted) -> qsizetype {
        const auto *found = std::find_if(text.begin() + from, text.end(), isWanted);
        return found == text.end() ? -1 : found - text.begin();
    };
    for (qsizetype size = 0; size <= LongestText; ++size) {
        for (qsizetype at = 0; at <= size; ++at) {
            for (const char16_t c :
                 {u';', u'"', u' ', u'\t', char16_t(0), char16_t(0x8020), char16_t(0xFF3B)}) {
                QString text = QString(size, u'x');
                if (at < size)
                    text[at] = QChar(c);
                // And a second one further on, which must not be the one found.
                if (at + 3 < size)
                    text[at + 3] = QChar(c);
                for (const qsizetype from : {qsizetype(0), qsizetype(1), at, at + 1}) {
                    if (from > size)
                        continue;
                    QCOMPARE(CharSearch::indexOf(text, c, from),
                             firstOf(text, from, [c](QChar x) { return x == c; }));
                    QCOMPARE(CharSearch::indexOf(text, Word(), from), firstOf(text, from, [](QChar x) {
                                 return x.unicode() <= u' ' || x == u'"' || x == u';';
                             }));
                }
                QCOMPARE(CharSearch::contains(text, CharSearch::AnyOf<u'\r', u';'>()),
                         at < size && c == u';');
            }
        }
    }
}

void TestCp1252::copiesEveryLengthAndPlace()
{
    // Characters of every kind, none twice in a row, so that a character copied from the wrong place or
    // a block copied twice shows.
    QString source;
    for (int i = 0; i < 3 * LongestText; ++i)
        source.append(QChar(char16_t(i % 3 == 0 ? 0x20AC + i : u'a' + i % 26)));
    for (qsizetype size = 0; size <= LongestText; ++size) {
        for (qsizetype at = 0; at <= 9; ++at) {
            const QStringView text = QStringView(source).sliced(at, size);
            const QString copy = TextCopy::of(text);
            QCOMPARE(copy, text.toString());
            // The copy is a string of its own, not a view into the source.
            QVERIFY(copy.isEmpty() || copy.constData() != text.data());
            for (qsizetype cut = 0; cut <= size; cut += 3) {
                const QStringView tail = QStringView(source).sliced(2 * LongestText, size % 5);
                QCOMPARE(TextCopy::joined({text.first(cut), u"\"", text.sliced(cut), tail}),
                         text.first(cut).toString() + u'"' + text.sliced(cut).toString() + tail.toString());
            }
        }
    }
    // An empty text stays what it was: null or empty.
    QVERIFY(TextCopy::of(QStringView()).isNull());
    QVERIFY(!TextCopy::of(QStringView(u"")).isNull());
    QVERIFY(!TextCopy::joined({QStringView(), QStringView()}).isNull());
}

QTEST_GUILESS_MAIN(TestCp1252)
#include "tst_Cp1252.moc"
