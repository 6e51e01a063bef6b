/*
 * Checks the item types' names and stored numbers, and the fixed-size ItemBuffer through which
 * items pass on their way into and out of a list. ItemTransfer lays items out in the buffer in
 * three ways: line layout puts line k at position k; write layout leaves position 0 empty and
 * starts at 1; list layout starts at 0. The tests pin down the count each layout records, and how
 * reading back into a list skips holes and puts the items above the rows already there. A
 * BufferLease empties the buffer again when it goes out of scope.
 */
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
    void toListLayout_data();
    void toListLayout();
    void insertSetupItems();
    void choiceThroughTheListLayout_data();
    void choiceThroughTheListLayout();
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
    // Lookup by name is exact in letter case. The lowered name is expected to match only where it
    // equals the name itself, which none of the four rows does, so each row expects nullopt here.
    QCOMPARE(itemTypeFromName(name.toLower()), name == name.toLower() ? type : std::nullopt);
    // A number past the last type and ItemType::None both have no name; stored number 4 and the
    // empty name give no type.
    QCOMPARE(itemTypeName(static_cast<ItemType>(4)), QString());
    QCOMPARE(itemTypeName(ItemType::None), QString());
    QCOMPARE(itemTypeDisplayName(ItemType::None), QString());
    QCOMPARE(itemTypeFromStoredNumber(4), std::nullopt);
    QCOMPARE(itemTypeFromName(QString()), std::nullopt);
}

void TestItemModel::bufferIsFixedAndClears()
{
    ItemBuffer buffer;
    // Items go at both ends of the fixed 32768-slot buffer, so clear() has to empty the last slot
    // as well as the first.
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
        // This item is written while the lease is held; once the lease goes out of scope the
        // buffer is clear, whatever was put in it.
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
    // The count is the number of lines, 4, even though the last item sits at position 3 and two
    // positions are holes.
    QCOMPARE(buffer.itemCount(), 4);
    QVERIFY(buffer[0].isEmpty());
    QCOMPARE(buffer[1], makeItem("Key binding", "a", "1"));
    QVERIFY(buffer[2].isEmpty());
    QCOMPARE(buffer[3], makeItem("Comment", "", "note"));
    QVERIFY(buffer[4].isEmpty());

    // An empty list sets the count to 0, replacing the 4 left by the first call.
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
    // Write layout leaves position 0 empty and puts row k at position k. Three rows fill positions
    // 1 to 3, and the count is the last position used, 3.
    QCOMPARE(buffer.itemCount(), 3);
    QVERIFY(buffer[0].isEmpty());
    QCOMPARE(buffer[1], makeItem("Key binding", "a", "1"));
    QCOMPARE(buffer[3], makeItem("Quake setting", "c", "3"));
    QVERIFY(buffer[4].isEmpty());

    // The list's current order is what gets written.
    list.setSortColumn(3);
    // With four rows the write fills positions 1 to 4 and the count is 4, with z coming out first.
    list.insertAtTop({makeItem("Key binding", "z", "0")});
    QVERIFY(ItemTransfer::toWriteLayout(list, buffer));
    QCOMPARE(buffer.itemCount(), 4);
    QCOMPARE(buffer[1].name, QStringLiteral("z"));
}

void TestItemModel::toListLayout_data()
{
    QTest::addColumn<int>("rows");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("three") << 3;
}

void TestItemModel::toListLayout()
{
    QFETCH(int, rows);
    MemoryConfigItemList list;
    // Inserting r = rows down to 1, each at the top, leaves the list reading 1, 2, … rows from its
    // first row.
    for (int r = rows; r >= 1; --r)
        list.insertAtTop({{ItemType::Comment, QString(), QString::number(r)}});
    ItemBuffer buffer;
    QVERIFY(ItemTransfer::toListLayout(list, buffer));
    // List layout starts at position 0, so the count is the last position used: 3 rows give 2, one
    // row gives 0 and an empty list gives -1.
    QCOMPARE(buffer.itemCount(), rows - 1);
    for (int r = 1; r <= rows; ++r)
        QCOMPARE(buffer[r - 1].value, QString::number(r));
    // The position just past the rows stays empty; for an empty list that is position 0.
    QVERIFY(buffer[rows].isEmpty());
}

void TestItemModel::insertSetupItems()
{
    MemoryConfigItemList list;
    list.insertAtTop({makeItem("Comment", "", "was there")});
    ItemBuffer buffer;
    buffer[0] = makeItem("Comment", "", "header");
    buffer[1] = makeItem("Key binding", "a", "1");
    buffer[3] = makeItem("Key binding", "b", "2");
    buffer[4] = makeItem("Key binding", "c", "3");
    // Count 5, with a header comment at position 0 and a hole at 2. Setup insertion reads from
    // position 1, skips the hole and puts a, b and c above the row already in the list.
    buffer.setItemCount(5);

    ItemTransfer::insertSetupItems(buffer, list);
    const QList<ConfigItem> rows = list.rows();
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0].name, QStringLiteral("a"));
    QCOMPARE(rows[1].name, QStringLiteral("b"));
    QCOMPARE(rows[2].name, QStringLiteral("c"));
    QCOMPARE(rows[3].value, QStringLiteral("was there"));

    // A count one past the buffer's end reads only what the buffer holds.
    MemoryConfigItemList full;
    // The buffer still holds the earlier items. With one more at the last position and the count
    // set to Capacity, the read gives four rows: a, b, c and last.
    buffer[ItemBuffer::LastPosition] = makeItem("Comment", "", "last");
    buffer.setItemCount(ItemBuffer::Capacity);
    ItemTransfer::insertSetupItems(buffer, full);
    QCOMPARE(full.rowCount(), 4);
    QCOMPARE(full.row(4).value, QStringLiteral("last"));
}

void TestItemModel::choiceThroughTheListLayout_data()
{
    QTest::addColumn<QList<int>>("chosen"); // places among the candidates
    QTest::newRow("none") << QList<int>{};
    QTest::newRow("the first") << QList<int>{0};
    QTest::newRow("the last") << QList<int>{2};
    QTest::newRow("every one") << QList<int>{0, 1, 2};
}

// Export's way through the buffer: the rows as candidates, a choice among them, then the write layout;
// and Import's: the choice put at the top of the list.
void TestItemModel::choiceThroughTheListLayout()
{
    QFETCH(QList<int>, chosen);
    MemoryConfigItemList list;
    const QList<ConfigItem> rows{makeItem("Key binding", "a", "1"), makeItem("Comment", "", "2"),
                                 makeItem("Quake setting", "c", "3")};
    list.insertAtTop(rows);
    ItemBuffer buffer;
    QVERIFY(ItemTransfer::toListLayout(list, buffer));
    // List layout puts the three rows at positions 0 to 2, and candidates reads them back in that
    // order.
    QCOMPARE(ItemTransfer::candidates(buffer), rows);

    QList<ConfigItem> choice;
    for (int place : chosen)
        choice.append(rows.at(place));
    // For the row "the last", the choice is only the Quake setting c. It moves to position 0,
    // chosenCount is 1 and positions 1 to 3 must be empty.
    ItemTransfer::setChosen(buffer, choice);
    QCOMPARE(ItemTransfer::chosenCount(buffer), choice.size());
    QCOMPARE(ItemTransfer::candidates(buffer), choice);
    // Nothing of the candidates is left behind the choice.
    for (int i = int(choice.size()); i < int(rows.size()) + 1; ++i)
        QVERIFY(buffer[i].isEmpty());

    MemoryConfigItemList imported;
    imported.insertAtTop({makeItem("Comment", "", "was there")});
    // The choice goes above the row the imported list already had, in the choice's order.
    ItemTransfer::insertChosenItems(buffer, imported);
    QCOMPARE(imported.rows(), choice + QList<ConfigItem>{makeItem("Comment", "", "was there")});

    // Going to write layout moves the choice one place down. With the choice {c}, c lands at
    // position 1, positions 0 and 2 are empty and lastWritePosition is 1; with no choice it is 0.
    ItemTransfer::listToWriteLayout(buffer);
    QCOMPARE(ItemTransfer::lastWritePosition(buffer), choice.size());
    QVERIFY(buffer[0].isEmpty());
    for (int j = 0; j < choice.size(); ++j)
        QCOMPARE(buffer[j + 1], choice.at(j));
    QVERIFY(buffer[int(choice.size()) + 1].isEmpty());

    // With nothing chosen, lastWritePosition is -1, unlike the 0 that an empty choice gives after
    // listToWriteLayout.
    ItemTransfer::setNoneChosen(buffer);
    QCOMPARE(ItemTransfer::chosenCount(buffer), 0);
    QCOMPARE(ItemTransfer::lastWritePosition(buffer), -1);
}

QTEST_GUILESS_MAIN(TestItemModel)
#include "tst_ItemModel.moc"
