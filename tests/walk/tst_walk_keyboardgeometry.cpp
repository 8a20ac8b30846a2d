// The geometric procedures walked by keyboard alone: the birdbath's scale-bar route, the
// front-back sight check started on its own and the SMR check. The shortcut is typed in the main window, then Tab,
// Space, Enter and the scale bar's length on whatever has the focus, each when the page asks; the
// program puts the focus where the page asks and the walk never moves it. The simulated operator
// places the SMR.

#include "FocusKeys.h"
#include "KeyboardPages.h"
#include "WalkSession.h"

#include <UserAccount.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTextEdit>
#include <QWizard>

#include <cmath>

namespace {

enum Pick { AlignPick = QWizard::CustomButton1, ScaleBarPick = QWizard::CustomButton3 };

// The scale bar the simulated operator carries is 1000 mm long; a fresh simulated tracker believes
// its 1.5" nest 0.012 mm longer than it is.
constexpr double kNestMm = 210.0;

// The method page: the scale bar's route chosen by keys, the 1.5" size left ticked as the page
// offers it, and Enter.
bool chooseScaleBarRoute(QWizard *wizard)
{
    auto *size = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    auto *scaleBar = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("radScalebar"));
    WALK(size && scaleBar && size->isChecked());
    WALK(walk::chooseByKeys(scaleBar));
    return walk::enterOnTheChoices(wizard);
}

// A page that asks for a value (the scale bar's length, the SMR's serial number): typed into the
// field where the page puts the focus, then Tab on to Next and Enter there.
bool typeTheValue(QWizard *wizard, const char *fieldName, const QString &value)
{
    auto *field = wizard->currentPage()->findChild<QTextEdit *>(QString::fromLatin1(fieldName));
    WALK(field);
    if (!WalkSession::waitFor([field] { return QApplication::focusWidget() == field; }))
        qWarning("walk: page %d has its focus on %s", wizard->currentId(), qPrintable(walk::describeFocus()));
    WALK(QApplication::focusWidget() == field);
    WALK(focusKeys::type(value));
    WALK(walk::tabTo(wizard->button(QWizard::NextButton)));
    WALK(field->toPlainText() == value);
    return walk::nextByEnter(wizard);
}

bool birdbathScaleBar(QWizard *wizard)
{
    WALK(chooseScaleBarRoute(wizard));
    WALK(walk::nextByEnter(wizard));                   // the scale bar's set-up
    WALK(typeTheValue(wizard, "inputDist", QStringLiteral("1000")));
    WALK(walk::pickPage(wizard, AlignPick));           // the bar's two ends, far enough apart
    WALK(walk::pickPage(wizard, ScaleBarPick));        // the bar measured
    auto *apply = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(apply && apply->isChecked());
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// Started on its own: Enter on Next, Enter on Measure once the operator holds the SMR beyond 2 m,
// Enter on Finish/Report.
bool frontBack(QWizard *wizard)
{
    WALK(walk::nextByEnter(wizard));                   // the introduction
    WALK(walk::measureByEnter(wizard));
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// Enter on Pick each time the page asks for it, until Next has the focus: Enter there.
bool picksThenNext(QWizard *wizard)
{
    QAbstractButton *pick = wizard->button(QWizard::CustomButton2);
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    const int page = wizard->currentId();
    for (int press = 0; press < 12; ++press) {
        QAbstractButton *asked = nullptr;
        const bool answered = WalkSession::waitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            asked = focus == pick || focus == next ? static_cast<QAbstractButton *>(focus) : nullptr;
            return asked && asked->isVisible() && asked->isEnabled();
        });
        if (!answered)
            qWarning("walk: page %d asks for no Pick or Next; the focus is on %s", page, qPrintable(walk::describeFocus()));
        WALK(answered);
        if (asked == next)
            return walk::nextByEnter(wizard);
        WALK(walk::answer(pick));
    }
    return false;
}

// The SMR check: the serial number, six picks in the birdbath, the one pick of the page for three
// metres away (the simulated operator is asked nothing by these pages: the SMR stays in the nest
// where the home left it), Enter on Finish on the result page.
bool smrCheck(QWizard *wizard)
{
    WALK(typeTheValue(wizard, "inputSMRSerialNo", QStringLiteral("SN 42")));
    WALK(picksThenNext(wizard));                       // in the birdbath
    WALK(picksThenNext(wizard));                       // the page for three metres away
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

} // namespace

class WalkKeyboardGeometry : public QObject
{
    Q_OBJECT

private slots:
    void birdbathScaleBar()
    {
        // The scale-bar route is offered to the machine's administrator.
        UserAccount::overrideBuiltInAdministrator(true);
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(::birdbathScaleBar, &outcome);
        QVERIFY(session.runProcedureByShortcut("actionBirdbath", outcome));
        const double nest = session.prmValue(QStringLiteral("BirdBath.Distance0"));
        QVERIFY2(std::fabs(nest - kNestMm) < 0.003, qPrintable(QString::number(nest, 'f', 6)));
    }

    // Ctrl+F in the main window, no one-point QVC before it.
    void frontBackOnItsOwn()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(::frontBack, &outcome);
        QVERIFY(session.runProcedureByShortcut("actionFront_Back_Sight_Check", outcome));
        QVERIFY(session.trackerLog().contains(QStringLiteral("FrontBack Sight Check at: ")));
    }

    // Its menu entry stays hidden: the main window's slot opens it, the keyboard does the rest.
    void smrCheck()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(::smrCheck, &outcome);
        QVERIFY(QMetaObject::invokeMethod(session.window(), "smrCheck"));   // returns once the wizard has closed
        QCOMPARE(outcome, 1);
        const QString log = session.trackerLog();
        QVERIFY2(log.contains(QStringLiteral("SMR Serial Number :  SN 42")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("SMR Check at BirdBath X Position Measurement - RMS: ")), qPrintable(log));
    }
};

QTEST_MAIN(WalkKeyboardGeometry)
#include "tst_walk_keyboardgeometry.moc"
