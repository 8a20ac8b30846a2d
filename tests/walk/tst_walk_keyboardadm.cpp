// The ADM procedures walked by keyboard alone: the ADM calibration (Ctrl+L) and the temperature
// compensation (from the menu bar by keys). Tab, Space, Enter and the values typed on whatever has
// the focus, each when the window asks; the program puts the focus where the window asks and the
// walk never moves it. The simulated operator holds the SMR where asked.

#include "FocusKeys.h"
#include "KeyboardPages.h"
#include "WalkSession.h"

#include <MessageBox.h>
#include <TextWidget.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QWizard>

#include <cmath>

namespace {

constexpr int kPoints = 4;

// The first page asks how many points, then how they are taken: the count typed over the one
// shown, the way they are taken (automatic or picked) chosen by keys, and Enter.
bool choosePoints(QWizard *wizard, const char *how)
{
    auto *count = wizard->currentPage()->findChild<QSpinBox *>(QStringLiteral("measurePt"));
    auto *way = wizard->currentPage()->findChild<QRadioButton *>(QString::fromLatin1(how));
    WALK(count && way);
    if (!WalkSession::waitFor([count] { return QApplication::focusWidget() == count; }))
        qWarning("walk: the first page's focus is on %s", qPrintable(walk::describeFocus()));
    WALK(QApplication::focusWidget() == count);
    WALK(walk::key(Qt::Key_A, Qt::ControlModifier));
    WALK(focusKeys::type(QString::number(kPoints)));
    WALK(count->value() == kPoints);
    WALK(walk::chooseByKeys(way));
    return walk::enterOnTheChoices(wizard);
}

// The ADM distance the measuring page reads now; NaN while it shows none.
double liveDistance(QWizard *wizard)
{
    bool ok = false;
    const double distance = walk::fieldText(wizard, "admReading").toDouble(&ok);
    return ok ? distance : std::nan("");
}

// Each point picked by Enter on Pick where the focus is, once the operator has carried the SMR on
// along the line from where the last one was taken; a pick the page refuses (the beam not yet on
// the target) is pressed again.
bool pickThePoints(QWizard *wizard)
{
    QAbstractButton *pick = wizard->button(QWizard::CustomButton2);
    double lastTaken = 0.0;
    for (int point = 1; point <= kPoints; ++point) {
        WALK(WalkSession::waitFor([&] { return std::fabs(liveDistance(wizard) - lastTaken) > 100.0; }));
        const QString title = QStringLiteral("Picked Points %1").arg(point);
        for (int press = 0; press < 5 && wizard->currentPage()->title() != title; ++press) {
            lastTaken = liveDistance(wizard);
            WALK(walk::answer(pick));
            WalkSession::waitFor([&] { return wizard->currentPage()->title() == title; }, TestWait::kMs / 4);
        }
        WALK(wizard->currentPage()->title() == title);
    }
    return true;
}

// The points come by themselves (or by Pick) as the operator carries the SMR along the line and
// back into the birdbath; Enter on Finish once the result shows its coefficients.
bool admCalibration(QWizard *wizard, bool picked)
{
    WALK(choosePoints(wizard, picked ? "manualPick" : "stablePt"));
    const int measuring = wizard->currentId();
    if (picked)
        WALK(pickThePoints(wizard));
    WALK(WalkSession::waitFor([wizard, measuring] { return wizard->currentId() != measuring; }));
    auto *slope = wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("coefA"));
    WALK(slope);
    WALK(WalkSession::waitFor([slope] { return !slope->text().isEmpty(); }));
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

template <typename T>
T *child(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

// The shortest run chosen on the duration where the focus is (End), Tab to Start and Enter once the
// operator rests the SMR in front of the tracker; when the run has ended, Enter on Show Results
// where the window puts the focus, then Tab to Update PRM File and Enter.
bool thermalRun(QWidget *dialog)
{
    auto *duration = child<QComboBox>(dialog, "DurationComboBox");
    auto *start = child<QPushButton>(dialog, "StartDataCollectButton");
    auto *results = child<QPushButton>(dialog, "ResultButton");
    auto *update = child<QPushButton>(dialog, "UpdatePRMButton");
    WALK(duration && start && results && update);
    if (!WalkSession::waitFor([duration] { return QApplication::focusWidget() == duration; }))
        qWarning("walk: the window's focus is on %s", qPrintable(walk::describeFocus()));
    WALK(QApplication::focusWidget() == duration);
    WALK(walk::key(Qt::Key_End));   // "1 Hour"
    WALK(duration->currentIndex() == 2);
    WALK(walk::tabTo(start));
    WALK(walk::waitForOperator());
    WALK(walk::answer(start));
    // An hour on the tracker's clock, a few seconds at x600: the user waits for the results.
    WALK(walk::answer(results, Qt::Key_Return, 2 * TestWait::kMs));
    WALK(WalkSession::waitFor([update] { return update->isVisible(); }));
    WALK(walk::tabTo(update));
    WALK(walk::answer(update));
    return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
}

} // namespace

class WalkKeyboardAdm : public QObject
{
    Q_OBJECT

private slots:
    void admCalibration_data()
    {
        QTest::addColumn<bool>("picked");
        QTest::newRow("automatic points") << false;
        QTest::newRow("points picked") << true;
    }

    void admCalibration()
    {
        QFETCH(bool, picked);
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch =
            walk::whenWizardShows([picked](QWizard *wizard) { return ::admCalibration(wizard, picked); }, &outcome);
        QVERIFY(session.runProcedureByShortcut("action_ADMLinear", outcome));
        for (int parameter = 0; parameter < 2; ++parameter)
            QVERIFY(std::isfinite(session.prmValue(QStringLiteral("ADM.UserParam%1").arg(parameter))));
        QVERIFY(session.trackerLog().contains(QStringLiteral("ADM Calibration at: ")));
    }

    // NV > ATC has no shortcut: Alt and the arrows open it, the keyboard does the rest.
    void temperatureCompensation()
    {
        WalkSession session("600", WalkSession::Mode::Service);   // its menu, NV, is a service tool
        QVERIFY(session.start());
        MessageBox::clearShown();
        int outcome = 0;
        const auto watch = walk::whenWindowShows("TempCompStart", thermalRun, &outcome);
        QVERIFY(session.runProcedureByMenuKeys("actionTemperature_Comp", outcome));   // no shortcut
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Updating ATC Parameters in the PRM file was successful!")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(session.prmValue(QStringLiteral("ATC.T0")) != 6.5);   // a fresh tracker's
    }
};

QTEST_MAIN(WalkKeyboardAdm)
#include "tst_walk_keyboardadm.moc"
