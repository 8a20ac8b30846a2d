/*
 * Builds tree models from one small outline and checks how they read, edit, refuse and announce
 * changes, working through the QAbstractItemModel interface; the last test drives the items
 * directly. Each test makes its own model, so no state passes between them and their order is
 * free. Where a QAbstractItemModelTester is attached, it follows the model's signals and turns a
 * broken model rule into a test failure, even on lines that compare nothing. Signal spies cover
 * what the tester does not judge: that a change is announced once, and a refused one not at all.
 */
#include "TreeItem.h"
#include "TreeModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The number of headers sets the number of columns, so every outline row has three cells whatever
// its line holds.
const QStringList kHeaders{"Name", "X", "Y"};

// Two top-level rows; the first has two children, its second child one grandchild.
const QString kOutline = QStringLiteral("Remote Home\t1\n"
                                        "  Child A\t2\t3\n"
                                        "  Child B\n"
                                        "      Grandchild\t4\t5\t6\t7\n"
                                        "\n"
                                        "    \n"
                                        "Bird Bath\n");

// An invalid QVariant turns into an empty string here, so a comparison with QString() does not
// tell an unset cell from an empty one.
QString text(const QAbstractItemModel &model, const QModelIndex &index)
{
    return model.data(index, Qt::DisplayRole).toString();
}

} // namespace

class TreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void emptyTextGivesHeadersOnly();
    void outlineBuildsNestedRows();
    void passesModelTesterThroughEdits();
    void setDataAcceptsEditRoleOnlyAndAnnounces();
    void setHeaderDataAnnounces();
    void refusedChangesSendNoNotifications_data();
    void refusedChangesSendNoNotifications();
    void removingLastColumnRemovesTopLevelRows();
    void childNumberAndBoundsOfItems();
};

void TreeModelTest::emptyTextGivesHeadersOnly()
{
    TreeModel model(kHeaders, QString());
    // Declared after the model, so it is destroyed first and never watches a model that is already
    // gone.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("X"));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TreeModelTest::outlineBuildsNestedRows()
{
    TreeModel model(kHeaders, kOutline);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The outline also holds an empty line and a line of spaces; neither may become a row, or this
    // count would be above two.
    QCOMPARE(model.rowCount(), 2);
    const QModelIndex remote = model.index(0, 0);
    QCOMPARE(text(model, remote), QString("Remote Home"));
    QCOMPARE(text(model, model.index(0, 1)), QString("1"));
    QCOMPARE(text(model, model.index(1, 0)), QString("Bird Bath"));   // back to the top level
    QCOMPARE(model.rowCount(remote), 2);
    QCOMPARE(text(model, model.index(0, 2, remote)), QString("3"));
    const QModelIndex childB = model.index(1, 0, remote);
    // The indent jumps from two to six spaces, yet that is one level deeper, not several.
    QCOMPARE(model.rowCount(childB), 1);
    const QModelIndex grandchild = model.index(0, 0, childB);
    QCOMPARE(text(model, grandchild), QString("Grandchild"));
    QCOMPARE(text(model, model.index(0, 2, childB)), QString("5"));   // values beyond the columns dropped
    // Index equality covers row, column and internal pointer, so parent() must rebuild exactly the
    // column 0 index that index() gave.
    QCOMPARE(model.parent(grandchild), childB);
    QCOMPARE(model.parent(childB), remote);
    QVERIFY(!model.parent(remote).isValid());
    QVERIFY(!model.index(0, 0, model.index(0, 1)).isValid());   // only column 0 has children
    QVERIFY(!model.index(2, 0).isValid());
    QVERIFY(!model.data(remote, Qt::ToolTipRole).isValid());
}

void TreeModelTest::passesModelTesterThroughEdits()
{
    TreeModel model(kHeaders, kOutline);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A plain index is not updated when the model changes. It can be reused below because this
    // item stays at row 0 until the last call removes it.
    const QModelIndex remote = model.index(0, 0);
    QVERIFY(model.insertRows(0, 2, remote));
    QVERIFY(model.setData(model.index(0, 0, remote), "New"));
    QVERIFY(model.insertRows(model.rowCount(), 1));
    // Two columns put in at 1 move the old column 1 to 3 and make 3 + 2 = 5 columns.
    QVERIFY(model.insertColumns(1, 2));
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(text(model, model.index(0, 3)), QString("1"));   // columns shifted in every row
    // The children are now New, an empty row, Child A and Child B; removing two from row 1 leaves
    // New and Child B.
    QVERIFY(model.removeRows(1, 2, remote));
    // Dropping column 0 takes the text "New" with it, so the empty column inserted earlier moves
    // to the front.
    QVERIFY(model.removeColumns(0, 1));
    QCOMPARE(text(model, model.index(0, 0, remote)), QString());
    QVERIFY(model.removeRows(0, model.rowCount()));
    QCOMPARE(model.rowCount(), 0);
}

void TreeModelTest::setDataAcceptsEditRoleOnlyAndAnnounces()
{
    TreeModel model(kHeaders, kOutline);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    const QModelIndex cell = model.index(1, 2);

    // Display text can be read under this role but not written; only the edit role, the default of
    // setData, changes a cell.
    QVERIFY(!model.setData(cell, "shown", Qt::DisplayRole));
    // The invalid index stands for the root. Writing to it must fail, and the header check below
    // shows that the headers were not touched.
    QVERIFY(!model.setData(QModelIndex(), "root"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Name"));

    QVERIFY(model.setData(cell, "12.5"));
    QCOMPARE(text(model, cell), QString("12.5"));
    QCOMPARE(model.data(cell, Qt::EditRole).toString(), QString("12.5"));
    QCOMPARE(changed.count(), 1);
    // One changed cell is announced as a range whose two corners are the same index.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), cell);
}

void TreeModelTest::setHeaderDataAnnounces()
{
    // QSignalSpy stores signal arguments as QVariant, so the enum type has to be registered before
    // a spy records it.
    qRegisterMetaType<Qt::Orientation>();
    TreeModel model(kHeaders, QString());
    QSignalSpy changed(&model, &QAbstractItemModel::headerDataChanged);

    // Three refusals: the wrong orientation, the wrong role, and section 3 where the valid ones
    // are 0 to 2.
    QVERIFY(!model.setHeaderData(0, Qt::Vertical, "row"));
    QVERIFY(!model.setHeaderData(0, Qt::Horizontal, "Label", Qt::DisplayRole));
    QVERIFY(!model.setHeaderData(3, Qt::Horizontal, "Beyond"));
    QCOMPARE(changed.count(), 0);

    QVERIFY(model.setHeaderData(2, Qt::Horizontal, "Z"));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QString("Z"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    QCOMPARE(changed.at(0).at(1).toInt(), 2);
    QCOMPARE(changed.at(0).at(2).toInt(), 2);
}

void TreeModelTest::refusedChangesSendNoNotifications_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");

    QTest::newRow("insert rows before start") << "insertRows" << -1 << 1;
    // With two children, position 2 would still append; 3 is the first position past that.
    QTest::newRow("insert rows past end") << "insertRows" << 3 << 1;
    // The start is valid, but 1 + 2 = 3 runs past the two children, so the whole call must be
    // refused, not shortened.
    QTest::newRow("remove rows past end") << "removeRows" << 1 << 2;
    QTest::newRow("remove rows before start") << "removeRows" << -1 << 1;
    QTest::newRow("insert columns past end") << "insertColumns" << 4 << 1;
    QTest::newRow("remove columns past end") << "removeColumns" << 2 << 2;
    QTest::newRow("remove columns before start") << "removeColumns" << -1 << 1;
}

void TreeModelTest::refusedChangesSendNoNotifications()
{
    QFETCH(QString, operation);
    QFETCH(int, position);
    QFETCH(int, count);
    TreeModel model(kHeaders, kOutline);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Signals named as strings can be looped over. Both halves of each pair are watched, so a
    // model that announces a change before checking the range is caught too.
    const QList<const char *> announcements{
        SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)),    SIGNAL(rowsInserted(QModelIndex, int, int)),
        SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),     SIGNAL(rowsRemoved(QModelIndex, int, int)),
        SIGNAL(columnsAboutToBeInserted(QModelIndex, int, int)), SIGNAL(columnsInserted(QModelIndex, int, int)),
        SIGNAL(columnsAboutToBeRemoved(QModelIndex, int, int)),  SIGNAL(columnsRemoved(QModelIndex, int, int))};
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const char *signal : announcements)
        spies.push_back(std::make_unique<QSignalSpy>(&model, signal));

    bool result = true;
    const QModelIndex remote = model.index(0, 0);   // two children
    if (operation == "insertRows")
        result = model.insertRows(position, count, remote);
    else if (operation == "removeRows")
        result = model.removeRows(position, count, remote);
    else if (operation == "insertColumns")
        result = model.insertColumns(position, count);
    else
        result = model.removeColumns(position, count);

    QVERIFY(!result);
    for (const auto &spy : spies)
        QCOMPARE(spy->count(), 0);
    QCOMPARE(model.rowCount(remote), 2);
    QCOMPARE(model.columnCount(), 3);
}

void TreeModelTest::removingLastColumnRemovesTopLevelRows()
{
    TreeModel model(kHeaders, kOutline);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);

    // Rows without columns have nothing to show, so both top-level rows go as well, announced by a
    // single rowsRemoved.
    QVERIFY(model.removeColumns(0, 3));
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(removed.count(), 1);
}

void TreeModelTest::childNumberAndBoundsOfItems()
{
    TreeItem root({QVariant("a"), QVariant("b")});
    QVERIFY(root.insertChildren(0, 3, 2));
    // A count of zero succeeds and adds nothing.
    QVERIFY(root.insertChildren(1, 0, 2));
    QCOMPARE(root.childCount(), 3);
    // An item without a parent reports 0.
    QCOMPARE(root.childNumber(), 0);
    QCOMPARE(root.child(2)->childNumber(), 2);
    QCOMPARE(root.child(2)->parent(), &root);
    QVERIFY(!root.child(3));
    QVERIFY(!root.child(-1));
    QVERIFY(!root.data(2).isValid());
    QVERIFY(!root.setData(-1, 1));
    QVERIFY(!root.child(0)->data(1).isValid());
    QVERIFY(root.child(0)->insertChildren(0, 1, 2));
    // The insertion reaches down through all levels: the grandchild grows from two cells to three,
    // and "b" moves from 1 to 2 in the root.
    QVERIFY(root.insertColumns(1, 1));
    QCOMPARE(root.child(0)->child(0)->columnCount(), 3);
    QCOMPARE(root.data(2).toString(), QString("b"));
    // Cells 2 and 3 are asked for but only 0 to 2 exist; nothing is removed, so the next call
    // still finds three.
    QVERIFY(!root.removeColumns(2, 2));
    QVERIFY(root.removeColumns(0, 2));
    QCOMPARE(root.child(0)->child(0)->columnCount(), 1);
    QVERIFY(!root.removeChildren(2, 2));
    QVERIFY(root.removeChildren(0, 2));
    QCOMPARE(root.childCount(), 1);
}

QTEST_GUILESS_MAIN(TreeModelTest)
#include "tst_treemodel.moc"
