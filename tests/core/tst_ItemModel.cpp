#include "app/BufferLease.h"
#include "app/ItemTransfer.h"
#include "app/ItemType.h"
#include "support/TestContext.h"

#include <QTest>

class TestItemModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void itemTypes_data();
    void itemTypes();
    void bufferIsFixedAndClears();
    void leaseEmptiesBuffer();
    void toLineLayout();
    void toWriteLayout();
    void toCandidates_data();
    void toCandidates();
    void insertIntoList();
};

void TestItemModel::itemTypes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Key binding";
    QTest::newRow("1") << 1 << "Quake setting";
    QTest::newRow("2") << 2 << "Command alias";
    QTest::newRow("3") << 3 << "Comment";
}

void TestItemModel::itemTypes()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    const std::optional<ItemType> type = itemTypeFromStoredNumber(index);
    QVERIFY(type);
    QCOMPARE(itemTypeName(*type), name);
    QCOMPARE(itemTypeFromName(name), type);
    QCOMPARE(itemTypeFromName(name.toLower()), name == name.toLower() ? type : std::nullopt);
    QCOMPARE(itemTypeName(static_cast<ItemType>(4)), QString());
    QCOMPARE(itemTypeFromStoredNumber(4), std::nullopt);
    QCOMPARE(itemTypeFromName(QString()), std::nullopt);
}

void TestItemModel::bufferIsFixedAndClears()
{
    ItemBuffer buffer;
    buffer[0] = makeItem("Comment", "a", "b");
    buffer[ItemBuffer::LastPosition] = makeItem("Key binding", "x", "y");
    QCOMPARE(ItemBuffer::Capacity, 32768);
    QVERIFY(!buffer.isClear());
    buffer.clear();
    QVERIFY(buffer.isClear());
    QVERIFY(buffer[ItemBuffer::LastPosition].isEmpty());
}

void TestItemModel::leaseEmptiesBuffer()
{
    ItemBuffer buffer;
    {
        BufferLease lease(buffer);
        buffer[5] = makeItem("Comment", "", "x");
    }
    QVERIFY(buffer.isClear());
}

void TestItemModel::toLineLayout()
{
    // Line k to position k; a line without an item leaves a hole; the count is the number of lines.
    ItemBuffer buffer;
    ItemTransfer::toLineLayout(
        {ConfigItem(), makeItem("Key binding", "a", "1"), ConfigItem(), makeItem("Comment", "", "note")},
        buffer);
    QCOMPARE(buffer.itemCount(), 4);
    QVERIFY(buffer[0].isEmpty());
    QCOMPARE(buffer[1], makeItem("Key binding", "a", "1"));
    QVERIFY(buffer[2].isEmpty());
    QCOMPARE(buffer[3], makeItem("Comment", "", "note"));
    QVERIFY(buffer[4].isEmpty());

    ItemTransfer::toLineLayout({}, buffer);
    QCOMPARE(buffer.itemCount(), 0);
}

void TestItemModel::toWriteLayout()
{
    MemoryConfigItemList list;
    list.insertAtTop({makeItem("Key binding", "a", "1"), makeItem("Comment", "", "2"),
                      makeItem("Quake setting", "c", "3")});
    ItemBuffer buffer;
    QVERIFY(ItemTransfer::toWriteLayout(list, buffer));
    QCOMPARE(buffer.itemCount(), 3);
    QVERIFY(buffer[0].isEmpty());
    QCOMPARE(buffer[1], makeItem("Key binding", "a", "1"));
    QCOMPARE(buffer[3], makeItem("Quake setting", "c", "3"));
    QVERIFY(buffer[4].isEmpty());

    // The list's current order is what gets written.
    list.setSortColumn(3);
    list.insertAtTop({makeItem("Key binding", "z", "0")});
    QVERIFY(ItemTransfer::toWriteLayout(list, buffer));
    QCOMPARE(buffer.itemCount(), 4);
    QCOMPARE(buffer[1].item, QStringLiteral("z"));
}

void TestItemModel::toCandidates_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestItemModel::toCandidates()
{
    QFETCH(int, rows);
    MemoryConfigItemList list;
    for (int r = rows; r >= 1; --r)
        list.insertAtTop({{QStringLiteral("Comment"), QString(), QString::number(r)}});
    ItemBuffer buffer;
    QVERIFY(ItemTransfer::toCandidates(list, buffer));
    QCOMPARE(buffer.itemCount(), rows - 1);
    for (int r = 1; r <= rows; ++r)
        QCOMPARE(buffer[r - 1].configuration, QString::number(r));
    QVERIFY(buffer[rows].isEmpty());
}

void TestItemModel::insertIntoList()
{
    MemoryConfigItemList list;
    list.insertAtTop({makeItem("Comment", "", "was there")});
    ItemBuffer buffer;
    buffer[0] = makeItem("Comment", "", "header");
    buffer[1] = makeItem("Key binding", "a", "1");
    buffer[3] = makeItem("Key binding", "b", "2");
    buffer[4] = makeItem("Key binding", "c", "3");
    buffer.setItemCount(5);

    ItemTransfer::insertIntoList(buffer, buffer.itemCount(), 1, list);
    const QList<ConfigItem> rows = list.rows();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].item, QStringLiteral("a"));
    QCOMPARE(rows[1].item, QStringLiteral("b"));
    QCOMPARE(rows[2].item, QStringLiteral("c"));
    QCOMPARE(rows[3].configuration, QStringLiteral("was there"));

    // A count one past the buffer's end reads only what the buffer holds.
    MemoryConfigItemList full;
    buffer[ItemBuffer::LastPosition] = makeItem("Comment", "", "last");
    ItemTransfer::insertIntoList(buffer, ItemBuffer::Capacity, 1, full);
    QCOMPARE(full.rowCount(), 4);
    QCOMPARE(full.row(4).configuration, QStringLiteral("last"));
}

QTEST_GUILESS_MAIN(TestItemModel)
#include "tst_ItemModel.moc"
