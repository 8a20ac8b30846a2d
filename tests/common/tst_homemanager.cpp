/*
 * Drives the home manager dialog against a simulated tracker and checks its tree of homes, its
 * buttons, the stored home position and the calls sent to the device. A test first prepares the
 * store or the simulator where needed, then opens the manager, selects a row and clicks. Results
 * are read back from the model, the registry store, the logged device calls, the message boxes and
 * the status bar. Positions are in millimetres at the device and in the store, whatever unit is
 * displayed. The manager works on objects of the main window, so it has to be destroyed first.
 */
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "RegistryKey.h"
#include "TestWait.h"
#include "WaitDlg.h"
#include "homeManager.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <cstring>

namespace {

// The order matters: position lists in this file hold their five numbers in this order, and both
// helpers below match them by index.
const QStringList kValueNames{"X", "Y", "Z", "AZ", "EL"};

// The store holds a float as its 32-bit pattern, not as text, so no digits are lost: 1.0f becomes
// 1065353216. memcpy copies the bits without converting the number.
quint32 bitsOf(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A list shorter than five leaves the remaining values unset, which gives an incomplete key if the
// store was empty. A failed QVERIFY here returns from this helper, not from the calling test.
void storePosition(const QList<float> &values)
{
    RegistryKey key(homeManager::registryPath());
    for (int i = 0; i < values.size(); ++i)
        key.setValue(kValueNames.at(i), bitsOf(values.at(i)));
    QVERIFY(key.sync());
}

// Returns the five values, or an empty list as soon as one is missing, so an empty result does not
// prove that the key holds nothing.
QList<float> storedPosition()
{
    RegistryKey key(homeManager::registryPath());
    QList<float> values;
    for (const QString &name : kValueNames) {
        if (!key.contains(name))
            return {};
        const quint32 bits = key.value(name).toUInt();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        values << value;
    }
    return values;
}

// Used before a second save, so that what is read afterwards can only come from that save.
void clearStore()
{
    RegistryKey program(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
    program.removeSubKey(QStringLiteral("RemoteHome"));
    QVERIFY(program.sync());
}

// The numbers a logged device call received, in order.
QList<double> arguments(const QString &call)
{
    // For "Home(1) -> 0" the brackets are at 4 and 6, so one character is cut out and the result
    // is {1}. The return code after the bracket is left out, and a part that is not a number would
    // give 0.
    const int open = call.indexOf('(');
    const int close = call.indexOf(')');
    QList<double> values;
    for (const QString &part : call.mid(open + 1, close - open - 1).split(','))
        values << part.trimmed().toDouble();
    return values;
}

} // namespace

class HomeManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void freshTreeWithoutStoredPosition();
    void storedPositionIsLoadedAndSavedBackUnchanged();
    void storedKeyWithMissingValueCountsAsAbsent();
    void inchDisplayStillDrivesTrackerInMillimetres();
    void addsNumberRowsAboveEarlierOnes();
    void everyColumnIsInViewAfterAdd();
    void addRefusedWithoutGoodDistance();
    void birdBathHomeUsesSmrIndex();
    void buttonsFollowCurrentRow_data();
    void buttonsFollowCurrentRow();
    void topLevelRowsAreNeverHomedOrDeleted();
    void saveStoresSelectedRowElseHeldOne();
    void saveWritesNothingForBirdBathRows();
    void deleteRemovesStoredKeyOnlyForStoredRow();
    void autoHomeDrivesToStoredPosition();
    void failedRegistryWriteIsReported();
    void failingHomeShowsLibraryMessage();
    void homeWhileATaskRunsIsRefusedNamingIt();

private:
    // A stored position has to be written before this call for the tree to show it.
    void openManager();
    QTreeView *view() { return m_manager->findChild<QTreeView *>("homeList"); }
    QPushButton *button(const char *name) { return m_manager->findChild<QPushButton *>(name); }
    QAbstractItemModel *model() { return view()->model(); }
    // The group indexes are looked up again on each call, since a QModelIndex should not be kept
    // across inserted or removed rows.
    QModelIndex remoteGroup() { return model()->index(0, 0); }
    QModelIndex birdBath() { return model()->index(1, 0); }
    QString cell(const QModelIndex &parent, int row, int column)
    {
        return model()->index(row, column, parent).data().toString();
    }
    void select(const QModelIndex &index) { view()->setCurrentIndex(index); }
    void click(const char *name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    void addAtCurrentPosition();
    REALTIME_INFO rawRecord();

    std::unique_ptr<MainWindowHarness> m_tracker;
    std::unique_ptr<homeManager> m_manager;
};

void HomeManagerTest::init()
{
    m_tracker = std::make_unique<MainWindowHarness>();
    m_tracker->simulator().setNoiseEnabled(false);   // positions compared across separate readings
    QVERIFY(m_tracker->connectAndHome());
    // Connecting and homing log device calls of their own, so the log is emptied afterwards for
    // the tests that count Home calls.
    m_tracker->simulator().clearCallLog();
    MessageBox::clearShown();
}

void HomeManagerTest::cleanup()
{
    // The manager was given the window, its data sampler and its tracker hold, so it must go
    // before the harness that owns them.
    m_manager.reset();
    m_tracker.reset();
}

void HomeManagerTest::openManager()
{
    m_manager = std::make_unique<homeManager>(m_tracker->window()->dataSampler(), m_tracker->window(),
                                              m_tracker->window()->trackerHold());
    m_manager->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_manager.get(), TestWait::kMs));
}

// Reads the device directly, past the dialog and the display unit. With noise off, a reading taken
// just after an Add matches the position that was added.
REALTIME_INFO HomeManagerTest::rawRecord()
{
    REALTIME_INFO record;
    m_tracker->window()->device()->getRTData(record);
    return record;
}

void HomeManagerTest::addAtCurrentPosition()
{
    // Waits for a new sample, so that Add takes the present position and not one from before the
    // target moved.
    QVERIFY(DialogTestSupport::awaitFreshSample(*m_tracker));
    // Add is enabled on the Remote Home group row alone, so that row has to be current.
    select(remoteGroup());
    QVERIFY(button("addButton")->isEnabled());
    click("addButton");
}

void HomeManagerTest::freshTreeWithoutStoredPosition()
{
    openManager();
    // Checks the model's consistency now and on later changes, and reports problems as test
    // failures.
    QAbstractItemModelTester tester(model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QStringList headers{"Name", "X", "Y", "Z", "Az", "El", "IFM"};
    for (int column = 0; column < headers.size(); ++column)
        QCOMPARE(model()->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(remoteGroup().data().toString(), QString("Remote Home"));
    QCOMPARE(model()->rowCount(remoteGroup()), 0);
    QCOMPARE(birdBath().data().toString(), QString("Bird Bath"));
    QCOMPARE(model()->rowCount(birdBath()), 3);
    QCOMPARE(cell(birdBath(), 0, 0), QString("DefaultHome_1(1.5 inch)"));
    QCOMPARE(cell(birdBath(), 1, 0), QString("DefaultHome_2(0.5 inch)"));
    QCOMPARE(cell(birdBath(), 2, 0), QString("DefaultHome_3(7/8 inch)"));
    // Bird bath homes have no coordinates, so the six columns after the name show N/A.
    for (int column = 1; column < 7; ++column)
        QCOMPARE(cell(birdBath(), 1, column), QString("N/A"));
    QVERIFY(view()->isExpanded(birdBath()));
}

void HomeManagerTest::storedPositionIsLoadedAndSavedBackUnchanged()
{
    const QList<float> stored{1234.5678f, -250.125f, 312.0625f, 33.3333f, -7.77f};
    storePosition(stored);
    openManager();

    QCOMPARE(model()->rowCount(remoteGroup()), 1);
    QCOMPARE(cell(remoteGroup(), 0, 0), QString("RemoteHome_1"));
    // Ten characters wide with three decimals: 1234.5678 becomes "1234.568" with two spaces before
    // it.
    QCOMPARE(cell(remoteGroup(), 0, 1), QString("  1234.568"));
    QCOMPARE(cell(remoteGroup(), 0, 6), QString("1"));

    select(model()->index(0, 0, remoteGroup()));
    // Without this the comparison below would pass on the values the test itself stored, even if
    // the save wrote nothing.
    clearStore();
    click("saveAutoHome");
    QCOMPARE(storedPosition(), stored);   // bit for bit, Z included
    QCOMPARE(m_tracker->window()->mainStatusBar()->currentMessage(), QString("Remote Home Position Saved"));

    addAtCurrentPosition();
    // The loaded row counts as number 1, so the next added one is number 2.
    QCOMPARE(cell(remoteGroup(), 0, 0), QString("RemoteHome_2"));
}

void HomeManagerTest::storedKeyWithMissingValueCountsAsAbsent()
{
    storePosition({100.0f, 200.0f, 300.0f, 10.0f});   // no "EL"
    openManager();
    QCOMPARE(model()->rowCount(remoteGroup()), 0);

    // Auto home must not drive to a position put together from an incomplete key.
    click("autoHome");
    QVERIFY(DialogTestSupport::calls(*m_tracker, "RemoteHome").isEmpty());
    QCOMPARE(m_tracker->window()->currentTask(), 0);
}

void HomeManagerTest::inchDisplayStillDrivesTrackerInMillimetres()
{
    DialogTestSupport::showInches(*m_tracker);
    openManager();
    addAtCurrentPosition();
    const REALTIME_INFO raw = rawRecord();   // millimetres
    QVERIFY(raw.distance > 100.0f);

    const QModelIndex row = model()->index(0, 0, remoteGroup());
    QCOMPARE(row.data().toString(), QString("RemoteHome_1"));
    // The product is cut to a float before formatting, as the cell shows single precision; in
    // inches it has four decimals.
    QCOMPARE(cell(remoteGroup(), 0, 1), QString("%1").arg(double(float(raw.x * DialogTestSupport::inchFactor)), 10, 'f', 4));
    QCOMPARE(cell(remoteGroup(), 0, 3), QString("%1").arg(double(float(raw.z * DialogTestSupport::inchFactor)), 10, 'f', 4));

    select(row);
    click("homeButton");
    const QStringList calls = DialogTestSupport::calls(*m_tracker, "RemoteHome");
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls.first().endsWith("-> 0"), qPrintable(calls.first()));
    const QList<double> sent = arguments(calls.first());
    const double expected[] = {raw.x, raw.y, raw.z, raw.azimuth, raw.elevation, 1, 1};
    // The tolerance is relative above 1 and fixed below it: a coordinate of 2000 may differ by
    // 0.02, an angle of 0.5 by 0.00001. It leaves room for rounding but not for a value sent in
    // inches.
    for (int i = 0; i < 7; ++i)
        QVERIFY2(qAbs(sent.at(i) - expected[i]) <= 1e-5 * qMax(1.0, qAbs(expected[i])), qPrintable(calls.first()));
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_HOME));
    QVERIFY(m_tracker->waitWindow()->isVisible());
    // The homing task must end before the row is saved; the wait window is up while it runs.
    QVERIFY(DialogTestSupport::runUntil(*m_tracker, [this] { return m_tracker->window()->currentTask() == 0; }));

    select(row);
    click("saveAutoHome");
    const QList<float> stored = storedPosition();
    QCOMPARE(stored.size(), 5);
    // QCOMPARE allows floats a difference of about one part in 100000, far less than the factor
    // between inches and millimetres.
    QCOMPARE(stored.at(0), raw.x);   // stored in millimetres too
}

void HomeManagerTest::addsNumberRowsAboveEarlierOnes()
{
    openManager();
    addAtCurrentPosition();
    addAtCurrentPosition();
    QCOMPARE(model()->rowCount(remoteGroup()), 2);
    // A new row goes in at the top, so row 0 is the newest and row 1 the older one.
    QCOMPARE(cell(remoteGroup(), 0, 0), QString("RemoteHome_2"));
    QCOMPARE(cell(remoteGroup(), 1, 0), QString("RemoteHome_1"));
    QVERIFY(storedPosition().isEmpty());   // Add does not touch the registry
}

// After Add the values widen their columns: the last one (IFM) must still be in view, whole,
// without scrolling, and no value cut.
void HomeManagerTest::everyColumnIsInViewAfterAdd()
{
    openManager();
    const int widthBefore = m_manager->width();
    addAtCurrentPosition();
    // Lets any pending layout and resizing finish before widths are measured.
    QCoreApplication::processEvents();
    const QHeaderView *header = view()->header();
    const int last = model()->columnCount() - 1;
    for (int column = 1; column <= last; ++column) {
        const QString text = model()->index(0, column, remoteGroup()).data().toString();
        QVERIFY(header->sectionSize(column) >= view()->fontMetrics().horizontalAdvance(text));
    }
    // The right edge of the last column in view coordinates: a column starting at 520 and 60 wide
    // ends at 580, so the view must be at least 580 wide.
    const int columnsEnd = header->sectionViewportPosition(last) + header->sectionSize(last);
    const int screenWidth = m_manager->screen()->availableGeometry().width();
    const int frameWidth = m_manager->frameGeometry().width();
    QVERIFY(m_manager->width() >= widthBefore);
    // The columns must fit unless the dialog has already grown to the full screen width.
    if (frameWidth < screenWidth) {
        QVERIFY2(columnsEnd <= view()->viewport()->width(),
                 qPrintable(QString("IFM column ends at %1, view %2 wide").arg(columnsEnd).arg(view()->viewport()->width())));
    } else {
        QCOMPARE(frameWidth, screenWidth);   // as wide as the screen allows, its frame included
    }
    // A scrolled view would shift the measured edge to the left and hide a column that does not
    // fit.
    QCOMPARE(view()->horizontalScrollBar()->value(), 0);
}

void HomeManagerTest::addRefusedWithoutGoodDistance()
{
    openManager();
    // The beam is lost but Add stays enabled, so the refusal has to come from the click itself.
    m_tracker->simulator().breakBeam();
    addAtCurrentPosition();
    QCOMPARE(model()->rowCount(remoteGroup()), 0);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(),
             QString("The tracker is not in tracking mode or the distance is not good.\nPlease check."));
}

void HomeManagerTest::birdBathHomeUsesSmrIndex()
{
    openManager();
    select(model()->index(1, 0, birdBath()));
    click("homeButton");
    // The row number under Bird Bath is sent as it is, counted from 0: the second row, 0.5 inch,
    // gives Home(1).
    QCOMPARE(DialogTestSupport::calls(*m_tracker, "Home"), QStringList{"Home(1) -> 0"});
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_HOME));
}

void HomeManagerTest::buttonsFollowCurrentRow_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("home");
    QTest::newRow("Remote Home") << "remote group" << true << false << false;
    QTest::newRow("a remote home") << "remote home" << false << true << true;
    QTest::newRow("Bird Bath") << "bird bath" << false << false << false;
    QTest::newRow("a birdbath home") << "birdbath home" << false << false << true;
}

void HomeManagerTest::buttonsFollowCurrentRow()
{
    QFETCH(QString, row);
    QFETCH(bool, add);
    QFETCH(bool, remove);
    QFETCH(bool, home);
    // Gives the tree a remote home row, without which the walk below would have one row fewer.
    storePosition({500.0f, 600.0f, 700.0f, 1.0f, 2.0f});
    openManager();

    // Walk with the keyboard from the top until the wanted row is current.
    const QStringList order{"remote group", "remote home", "bird bath", "birdbath home"};
    view()->setFocus();
    view()->setCurrentIndex(remoteGroup());
    // The position in the list is the number of Down presses: "bird bath" takes two. This works
    // because the remote group is expanded, so its row is not skipped.
    for (int step = 0; step < order.indexOf(row); ++step)
        QTest::keyClick(view(), Qt::Key_Down);
    QCOMPARE(button("addButton")->isEnabled(), add);
    QCOMPARE(button("deleteButton")->isEnabled(), remove);
    QCOMPARE(button("homeButton")->isEnabled(), home);
}

void HomeManagerTest::topLevelRowsAreNeverHomedOrDeleted()
{
    storePosition({500.0f, 600.0f, 700.0f, 1.0f, 2.0f});
    openManager();
    for (const QModelIndex &topLevel : {remoteGroup(), birdBath()}) {
        select(topLevel);
        // The slots are called directly because Home and Delete are disabled on these rows, so a
        // mouse click would not reach them.
        m_manager->on_homeButton_clicked();
        m_manager->on_deleteButton_clicked();
    }
    QVERIFY(DialogTestSupport::calls(*m_tracker, "Home").isEmpty());
    QVERIFY(DialogTestSupport::calls(*m_tracker, "RemoteHome").isEmpty());
    QCOMPARE(model()->rowCount(remoteGroup()), 1);
    QCOMPARE(model()->rowCount(birdBath()), 3);
    QCOMPARE(storedPosition().size(), 5);
}

void HomeManagerTest::saveStoresSelectedRowElseHeldOne()
{
    openManager();
    addAtCurrentPosition();
    const REALTIME_INFO first = rawRecord();
    m_tracker->simulator().setTargetPosition(first.x + 250.0, first.y - 120.0, first.z + 40.0);   // followed
    addAtCurrentPosition();   // held: the second row
    const REALTIME_INFO second = rawRecord();
    // Confirms that the tracker followed the target, so the two rows really hold different
    // positions.
    QVERIFY(qAbs(second.x - first.x - 250.0f) < 0.01f);

    select(model()->index(1, 0, remoteGroup()));   // RemoteHome_1
    click("saveAutoHome");
    QCOMPARE(storedPosition().value(0), first.x);

    // With no current row, the save falls back on the position held from the last Add.
    view()->setCurrentIndex(QModelIndex());
    clearStore();
    click("saveAutoHome");
    // value() gives 0 for an index past the end, so a save that wrote nothing fails the comparison
    // instead of reading outside the list.
    QCOMPARE(storedPosition().value(0), second.x);
    QCOMPARE(storedPosition().value(3), second.azimuth);
}

void HomeManagerTest::saveWritesNothingForBirdBathRows()
{
    openManager();
    // Gives the manager a held position, so the saves below have something they could wrongly
    // write.
    addAtCurrentPosition();
    m_tracker->window()->mainStatusBar()->clearMessage();
    for (const QModelIndex &row : {birdBath(), model()->index(2, 0, birdBath())}) {
        select(row);
        click("saveAutoHome");
    }
    QVERIFY(storedPosition().isEmpty());
    QVERIFY(m_tracker->window()->mainStatusBar()->currentMessage().isEmpty());
}

void HomeManagerTest::deleteRemovesStoredKeyOnlyForStoredRow()
{
    storePosition({500.0f, 600.0f, 700.0f, 1.0f, 2.0f});
    openManager();
    addAtCurrentPosition();   // RemoteHome_2 above the stored RemoteHome_1

    select(model()->index(0, 0, remoteGroup()));
    click("deleteButton");
    // The stored row moves up to row 0, and its key must survive the removal of the other row.
    QCOMPARE(model()->rowCount(remoteGroup()), 1);
    QCOMPARE(storedPosition().size(), 5);
    QCOMPARE(m_tracker->window()->mainStatusBar()->currentMessage(), QString("Remote Home Position Deleted"));

    select(model()->index(0, 0, remoteGroup()));
    click("deleteButton");
    QCOMPARE(model()->rowCount(remoteGroup()), 0);
    QVERIFY(storedPosition().isEmpty());
    // An empty storedPosition() could also mean a partly deleted key, so the value names are
    // checked as well.
    QVERIFY(RegistryKey(homeManager::registryPath()).valueNames().isEmpty());

    addAtCurrentPosition();
    // The count goes from 1 (loaded) to 2 (added), 1 and 0 (deleted), and back to 1 with this Add.
    QCOMPARE(cell(remoteGroup(), 0, 0), QString("RemoteHome_1"));   // the counter went down twice
}

void HomeManagerTest::autoHomeDrivesToStoredPosition()
{
    // The tracker's present position is stored, one it is known to reach, so the drive should be
    // accepted with result 0. No row is selected: the button takes the stored position.
    const REALTIME_INFO raw = rawRecord();
    storePosition({raw.x, raw.y, raw.z, raw.azimuth, raw.elevation});
    openManager();
    click("autoHome");
    const QStringList calls = DialogTestSupport::calls(*m_tracker, "RemoteHome");
    QCOMPARE(calls.size(), 1);
    QVERIFY2(calls.first().endsWith("-> 0"), qPrintable(calls.first()));
    QCOMPARE(arguments(calls.first()).mid(5), (QList<double>{1, 1}));
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_HOME));
}

void HomeManagerTest::failedRegistryWriteIsReported()
{
    openManager();
    addAtCurrentPosition();
    const QString store = RegistryKey(homeManager::registryPath()).storeFileName();
    // The file has to go first, since a folder cannot be made where a file of that name exists.
    QFile::remove(store);
    QVERIFY(QDir().mkpath(store));   // a folder where the store file belongs: no one can write it

    select(model()->index(0, 0, remoteGroup()));
    m_tracker->window()->mainStatusBar()->clearMessage();
    click("saveAutoHome");
    // Removed before the checks, because a failing one leaves the function and the folder would
    // then block the store for later tests.
    const bool removed = QDir().rmdir(store);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith("Error: Could not create a registry key."));
    QVERIFY(m_tracker->window()->mainStatusBar()->currentMessage().isEmpty());
    QVERIFY(removed);
}

void HomeManagerTest::failingHomeShowsLibraryMessage()
{
    openManager();
    m_tracker->window()->device()->PowerDisable();   // the motors off: the tracker cannot home
    select(model()->index(0, 0, birdBath()));
    click("homeButton");
    // The call does reach the device, which answers with an error; the manager then shows one box
    // and no wait window.
    QCOMPARE(DialogTestSupport::calls(*m_tracker, "Home").size(), 1);
    QVERIFY(DialogTestSupport::calls(*m_tracker, "Home").first().endsWith(QString("-> %1").arg(int(ORV_ERR_POWER_DISABLED))));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(!m_tracker->waitWindow()->isVisible());
}

// A task that keeps the tracker busy holds it: the home is not sent, and the box names the task.
void HomeManagerTest::homeWhileATaskRunsIsRefusedNamingIt()
{
    openManager();
    m_tracker->window()->device()->JogBy(TARGET_JOG());
    select(model()->index(0, 0, birdBath()));
    click("homeButton");
    // Unlike a home that fails in the device, this one is stopped before any call is made.
    QCOMPARE(DialogTestSupport::calls(*m_tracker, "Home").size(), 0);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith("The tracker is running a task (Jog)."), qPrintable(MessageBox::lastText()));
    QVERIFY(!m_tracker->waitWindow()->isVisible());
}

QTEST_MAIN(HomeManagerTest)
#include "tst_homemanager.moc"
