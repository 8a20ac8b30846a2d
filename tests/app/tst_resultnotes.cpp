// The notes box of every result page that has one: Tab moves on to the next control, as in the
// introduction pages, so that the keyboard reaches Finish/Update; it never types a tab.

#include "ALCResultPage.h"
#include "AdmVrfResult.h"
#include "FbResult.h"
#include "MainWindowHarness.h"
#include "QvcResult.h"
#include "TestWait.h"
#include "bbresultwzd.h"
#include "conclude1PQVC.h"

#include <QApplication>
#include <QTextEdit>
#include <QWizard>
#include <QtTest>

#include <functional>
#include <memory>

using PageMaker = std::function<QWizardPage *(ProcedureHost *)>;
// The test table keeps each maker as a Qt meta type and QFETCH reads it back by that type, so the
// std::function alias is made known to Qt here.
Q_DECLARE_METATYPE(PageMaker)

class TestResultNotes : public QObject
{
    Q_OBJECT

private slots:
    // Each row carries a maker instead of a finished page, because a page needs a host and the
    // harness that gives one exists only inside the test function.
    void tabLeavesTheNotesBox_data()
    {
        QTest::addColumn<PageMaker>("make");
        QTest::newRow("birdbath") << PageMaker([](ProcedureHost *h) { return new bbresultwzd(h); });
        QTest::newRow("full QVC") << PageMaker([](ProcedureHost *h) { return new QvcResult(h); });
        QTest::newRow("one-point QVC") << PageMaker([](ProcedureHost *h) { return new conclude1PQVC(h); });
        QTest::newRow("front-back check") << PageMaker([](ProcedureHost *h) { return new FbResult(h); });
        QTest::newRow("ADM calibration") << PageMaker([](ProcedureHost *h) { return new ALCResultPage(h, h->hostWidget()); });
        QTest::newRow("ADM verification") << PageMaker([](ProcedureHost *h) { return new AdmVrfResult(h); });
    }

    void tabLeavesTheNotesBox()
    {
        QFETCH(PageMaker, make);
        MainWindowHarness h;
        QWizard wizard;
        // addPage takes the page over as the wizard's child. The wizard is declared after the
        // harness and so goes first, which deletes the page while its host is still there.
        wizard.addPage(make(h.window()));
        wizard.show();
        QApplication::setActiveWindow(&wizard);
        QVERIFY(QTest::qWaitForWindowActive(&wizard, TestWait::kMs));
        auto *notes = wizard.currentPage()->findChild<QTextEdit *>(QStringLiteral("addNotes"));
        QVERIFY(notes);
        notes->setFocus();
        QTest::keyClicks(notes, QStringLiteral("nest 3"));
        QTest::keyClick(notes, Qt::Key_Tab);
        // The keys go to the box itself wherever the focus is now, so a typed tab would stand
        // between "nest 3" and " ok".
        QTest::keyClicks(notes, QStringLiteral(" ok"));
        QCOMPARE(notes->toPlainText(), QStringLiteral("nest 3 ok"));
    }
};

QTEST_MAIN(TestResultNotes)
#include "tst_resultnotes.moc"
