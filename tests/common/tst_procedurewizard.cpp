// Every procedure wizard opens in the one frame: over the host's window, in the modern style, at a
// quarter of the host's screen and half its size each time it is built. The wizards the opener
// runs to their end block the host's window only, so a window of its own (the simulated
// tracker's) stays usable beside them; the ADM wizards, kept and shown modeless, block nothing.
#include "ALCWizard.h"
#include "AdmVrfWzd.h"
#include "FakeProcedureHost.h"
#include "FbCheck.h"
#include "OnePtQvcWzd.h"
#include "QvcWizard.h"
#include "SMRCheckWzd.h"
#include "TestWait.h"
#include "WindowSystemInput.h"
#include "birdbathwzd.h"
#include "diagnosticDataWzd.h"
#include "dynamicWzd.h"
#include "sigmaWzd.h"
#include "staticWzd.h"
#include "ttlWzd.h"

#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using MakeWizard = QWizard *(*)(ProcedureHost *);

// Gives every wizard class the same function signature, so that a table row can hold its
// constructor as a plain pointer. The new wizard is returned as a QWizard pointer, and the caller
// takes charge of deleting it.
template <class Wizard>
QWizard *make(ProcedureHost *host)
{
    return new Wizard(host);
}

} // namespace

// Lets the pointer travel through QVariant, which the test table's columns and QFETCH rely on;
// without it the makeWizard column does not compile.
Q_DECLARE_METATYPE(MakeWizard)

class TestProcedureWizard : public QObject
{
    Q_OBJECT

private slots:
    void opensInTheFrameEveryTime_data();
    void opensInTheFrameEveryTime();
};

void TestProcedureWizard::opensInTheFrameEveryTime_data()
{
    QTest::addColumn<MakeWizard>("makeWizard");
    QTest::addColumn<bool>("modal");
    QTest::newRow("birdbath calibration") << &make<birdbathwzd> << true;
    QTest::newRow("front-back sight check") << &make<FbCheck> << true;
    QTest::newRow("full QVC") << &make<QvcWizard> << true;
    QTest::newRow("one-point QVC") << &make<OnePtQvcWzd> << true;
    QTest::newRow("SMR check") << &make<SMRCheckWzd> << true;
    QTest::newRow("diagnostic data") << &make<diagnosticDataWzd> << true;
    QTest::newRow("dynamic data") << &make<dynamicWzd> << true;
    QTest::newRow("sigma") << &make<sigmaWzd> << true;
    QTest::newRow("static data") << &make<staticWzd> << true;
    QTest::newRow("TTL data") << &make<ttlWzd> << true;
    // The last two rows expect a modeless wizard, so there the host's button must go on taking
    // clicks.
    QTest::newRow("ADM calibration") << &make<ALCWizard> << false;
    QTest::newRow("ADM verification") << &make<AdmVrfWzd> << false;
}

void TestProcedureWizard::opensInTheFrameEveryTime()
{
    QFETCH(MakeWizard, makeWizard);
    QFETCH(bool, modal);
    FakeProcedureHost host;
    QVERIFY(host.connectAndHome());
    QWidget *hostWindow = host.hostWidget();
    // Made before the host's window is shown, because a child added to a visible window stays
    // hidden until it is shown itself.
    auto *inHostWindow = new QPushButton(QStringLiteral("in the host's window"), hostWindow);
    hostWindow->resize(300, 200);
    hostWindow->show();
    // Without a parent it is a top-level window outside the host's hierarchy, which window
    // modality leaves alone.
    QPushButton beside(QStringLiteral("a window of its own"));
    beside.show();
    QVERIFY(QTest::qWaitForWindowExposed(hostWindow, TestWait::kMs));
    QVERIFY(QTest::qWaitForWindowExposed(&beside, TestWait::kMs));
    QSignalSpy hostClicks(inHostWindow, &QPushButton::clicked);
    QSignalSpy besideClicks(&beside, &QPushButton::clicked);
    const QRect screen = hostWindow->screen()->geometry();

    // The second pass builds a new wizard, so a place or size that changes from one opening to the
    // next fails here.
    for (int opening = 1; opening <= 2; ++opening) {
        // Declared after the host, so the wizard is deleted first, even when a failed check
        // returns early; its deletion also takes it off its parent's list of children.
        const std::unique_ptr<QWizard> wizard(makeWizard(&host));
        QCOMPARE(wizard->parentWidget(), hostWindow);
        QCOMPARE(wizard->windowModality(), modal ? Qt::WindowModal : Qt::NonModal);
        QCOMPARE(wizard->wizardStyle(), QWizard::ModernStyle);
        QCOMPARE(wizard->buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
        // Read before show(), so these are the values set while the wizard was built. A 1920 x
        // 1080 screen gives position (480, 270) and size 960 x 540.
        QCOMPARE(wizard->pos(), QPoint(screen.width() / 4, screen.height() / 4));
        QCOMPARE(wizard->size(), QSize(screen.width() / 2, screen.height() / 2));

        wizard->show();
        QVERIFY(QTest::qWaitForWindowExposed(wizard.get(), TestWait::kMs));
        windowSystem::click(inHostWindow);
        windowSystem::click(&beside);
        // The spies count across both passes: a modeless wizard lets 1 and then 2 clicks through
        // to the host, a modal one leaves the count at 0.
        QCOMPARE(hostClicks.count(), modal ? 0 : opening);
        QCOMPARE(besideClicks.count(), opening);
        wizard->hide();
    }
}

QTEST_MAIN(TestProcedureWizard)
#include "tst_procedurewizard.moc"
