// Homes that fail while a procedure runs, as a user meets them with the mouse and keyboard: the
// operator switched off in the "Simulated tracker" window and the SMR left out of its birdbath
// nest. Each failure brings one box, which the user answers, and the page or wizard then says what
// it waits for instead of homing again and again.

#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>
#include <TextWidget.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <algorithm>

namespace {

const QString kNoTargetInNest = QStringLiteral("The home found no target in the birdbath nest.");
const QString kAsksIntoNest = QStringLiteral("The page asks: SMR into the birdbath nest");
const QString kTaskFailed = QStringLiteral("The tracker could not complete the task.");
const QString kFinishAdvice =
    QStringLiteral("The result was not written. Press Finish/Update to try again, or Cancel to discard it.");
const QString kCancelAdvice = QStringLiteral("The ADM calibration closes once the tracker has homed: put the SMR into "
                                             "its birdbath nest, then press Cancel again.");

// The message boxes as a user meets them: each one that shows is answered with a key through the
// window system (pressed again a moment later while it stays); one that no key closes within a
// while is closed by the test and counted as unanswered.
class BoxesAnsweredByKey : public QObject
{
public:
    explicit BoxesAnsweredByKey(Qt::Key key, int answerAfterMs = 0) : m_key(key), m_answerAfterMs(answerAfterMs)
    {
        MessageBox::setInteractive(true);
        connect(&m_look, &QTimer::timeout, this, &BoxesAnsweredByKey::look);
        m_look.start(100);
    }
    ~BoxesAnsweredByKey() override { MessageBox::setInteractive(false); }

    QStringList answered;
    QStringList unanswered;

private:
    void look()
    {
        // Gone or hidden since the last look: the key answered it.
        if (m_watching && (!m_box || !m_box->isVisible())) {
            answered << m_text;
            m_box = nullptr;
            m_watching = false;
        }
        if (!m_watching) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (box && box->isVisible()) {
                    m_box = box;
                    m_watching = true;
                    m_text = box->text();
                    m_since.start();
                }
            }
        }
        if (!m_watching)
            return;
        if (m_since.elapsed() > 5000) {
            unanswered << m_text;
            QMessageBox *box = m_box;
            m_box = nullptr;
            m_watching = false;
            box->done(QMessageBox::NoButton);
            return;
        }
        if (m_since.elapsed() >= m_answerAfterMs)
            windowSystem::key(m_box, m_key);
    }

    Qt::Key m_key;
    int m_answerAfterMs;
    QTimer m_look;
    QPointer<QMessageBox> m_box;
    bool m_watching = false;
    QString m_text;
    QElapsedTimer m_since;
};

int boxesSaying(const QString &text)
{
    const QList<MessageBox::Shown> shown = MessageBox::shown();
    return int(std::count_if(shown.begin(), shown.end(),
                             [&](const MessageBox::Shown &box) { return box.text.contains(text); }));
}

// The SMR placed by hand in the window, level with the tracker unless said otherwise; true once
// the window says it rests there, held by the beam.
bool placeTarget(QWidget *simulator, double azimuth, double elevation, double distance)
{
    walk::typeInto(simulator, "azimuthEdit", QString::number(azimuth));
    walk::typeInto(simulator, "elevationEdit", QString::number(elevation));
    walk::typeInto(simulator, "distanceEdit", QString::number(distance));
    walk::press(simulator, "placeTargetButton");
    const QString rests = QStringLiteral("The target rests at azimuth %1 deg, elevation %2 deg, %3 mm. The beam holds it.")
                              .arg(azimuth, 0, 'f', 3)
                              .arg(elevation, 0, 'f', 3)
                              .arg(distance, 0, 'f', 1);
    return WalkSession::waitFor([&] { return walk::lineOf(simulator, "targetStateLabel") == rests; });
}

QWidget *nestWaitNote(QWizard *wizard)
{
    return wizard->currentPage()->findChild<QWidget *>(QStringLiteral("nestWaitNote"));
}

QString nestWaitText(QWizard *wizard)
{
    auto *text = wizard->currentPage()->findChild<QLabel *>(QStringLiteral("nestWaitText"));
    return text ? text->text() : QString();
}

// The note stands and asks what the box asked, naming the tracker's cause, with no Home of its own.
bool noteSaysAsTheBox(QWizard *wizard, const QString &cause, const QString &advice)
{
    QWidget *note = nestWaitNote(wizard);
    auto *home = note ? note->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton")) : nullptr;
    const QString text = nestWaitText(wizard);
    return note && note->isVisible() && home && !home->isVisible() && text.startsWith(cause)
           && text.endsWith(QLatin1Char(' ') + advice) && !text.contains(QStringLiteral("press Home"));
}

bool waitsForTheNest(QWizard *wizard, QWidget *simulator)
{
    QWidget *note = nestWaitNote(wizard);
    auto *text = wizard->currentPage()->findChild<QLabel *>(QStringLiteral("nestWaitText"));
    return note && note->isVisible() && text && text->text().contains(QStringLiteral("birdbath nest"))
           && walk::lineOf(simulator, "askedStepLabel") == kAsksIntoNest;
}

bool walkAdmCalibration(WalkSession &session, const std::function<bool(QWizard *, QWidget *)> &drive)
{
    return walk::walkBesideTheWindow(session, "action_ADMLinear", drive);
}

// The ways of taking the ADM verification's points.
enum class BrokenRun { VerificationAutomatic, VerificationByHand };

// Brings the ADM verification to its measuring page, the operator switched off first.
bool startMeasuring(BrokenRun run, QWizard *wizard, QWidget *simulator)
{
    WALK(walk::stopFollowing(simulator));
    auto *choice = wizard->currentPage()->findChild<QRadioButton *>(
        run == BrokenRun::VerificationAutomatic ? QStringLiteral("stablePt") : QStringLiteral("manualPick"));
    WALK(choice);
    walk::tick(choice);
    return walk::next(wizard);
}

// The birdbath pages where the user breaks the beam.
enum class BirdbathPage { OutsideAlignment, OutsideDistance };

// The birdbath calibration's conventional route up to that page, the operator following.
bool toBirdbathPage(BirdbathPage page, QWizard *wizard)
{
    WALK(walk::chooseOneAndHalfInch(wizard, false));
    WALK(walk::next(wizard));   // the set-up picture
    if (page == BirdbathPage::OutsideAlignment)
        return true;
    // An alignment the page does not verify is picked again.
    bool verified = false;
    for (int attempt = 0; attempt < 3 && !verified; ++attempt) {
        walk::pick(wizard, QWizard::CustomButton1, 2);
        verified = walk::next(wizard, TestWait::kMs / 3);
    }
    WALK(verified);
    return true;
}

} // namespace

Q_DECLARE_METATYPE(BrokenRun)
Q_DECLARE_METATYPE(BirdbathPage)

class WalkFailedHomes : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); }

    // Automatic points up to the result, the operator following; then the user takes the SMR out
    // of the nest and presses Finish/Update. Its home fails: one box tells it and that nothing was
    // written, and Enter answers it.
    void finishWhoseHomeFailsIsToldInOneBoxThatEnterAnswers()
    {
        WalkSession session("60");
        QString prmAtResult;
        QStringList answered;
        QStringList unanswered;
        QVERIFY(walkAdmCalibration(session, [&](QWizard *wizard, QWidget *simulator) {
            WALK(walk::startAutomaticAdmCalibration(wizard, 3));
            WALK(WalkSession::waitFor([wizard] {
                auto *slope = wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("coefA"));
                return slope && !slope->text().isEmpty();
            }));
            prmAtResult = session.prmText();
            WALK(walk::stopFollowing(simulator));
            WALK(placeTarget(simulator, 90, 20, 5000));
            {
                const BoxesAnsweredByKey user(Qt::Key_Return);
                walk::click(wizard->button(QWizard::FinishButton));
                WalkSession::waitFor([&] { return !user.answered.isEmpty() || !user.unanswered.isEmpty(); });
                // Any further box would come within a moment.
                WalkSession::waitFor([] { return false; }, 1500);
                answered = user.answered;
                unanswered = user.unanswered;
            }
            WALK(wizard->isVisible());
            walk::press(simulator, "placeInNestButton");
            return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
        }));
        QCOMPARE(unanswered, QStringList());
        QCOMPARE(answered.size(), 1);
        QVERIFY2(answered.first().contains(kNoTargetInNest), qPrintable(answered.first()));
        QVERIFY2(answered.first().contains(kFinishAdvice), qPrintable(answered.first()));
        QCOMPARE(session.prmText(), prmAtResult);
    }

    // Points picked by hand along the beam, the operator switched off: after the last one the page
    // homes, and the home fails with the SMR out on the line. One box tells it; the page then says
    // it waits for the SMR in its nest, as the window's ask line does, and homes no more until the
    // user has put it there and pressed the page's Home.
    void returnToTheNestThatFailsWaitsForTheSmr()
    {
        WalkSession session("60");
        QVERIFY(walkAdmCalibration(session, [&](QWizard *wizard, QWidget *simulator) {
            WALK(walk::stopFollowing(simulator));
            WALK(walk::startManualAdmCalibration(wizard, 3));
            const int measuring = wizard->currentId();
            QAbstractButton *pick = wizard->button(QWizard::CustomButton2);
            for (int point = 0; point < 3; ++point) {
                WALK(placeTarget(simulator, 0, 0, 2000 + 500 * point));
                const QString title = QStringLiteral("Picked Points %1").arg(point + 1);
                WALK(WalkSession::waitFor([pick] { return pick->isVisible() && pick->isEnabled(); }));
                // A pick the page refuses (the beam not yet read on the target) is tried again.
                WALK(WalkSession::waitFor([&] {
                    if (wizard->currentPage()->title() != title)
                        walk::click(pick);
                    return wizard->currentPage()->title() == title;
                }));
            }
            WALK(WalkSession::waitFor([] { return boxesSaying(kNoTargetInNest) == 1; }));
            WALK(WalkSession::waitFor([&] { return waitsForTheNest(wizard, simulator); }));
            // No home after it: the box stays the only one, and the beam can be restored.
            WalkSession::waitFor([] { return false; }, 3000);
            WALK(boxesSaying(kNoTargetInNest) == 1);
            WALK(wizard->currentId() == measuring);

            walk::press(simulator, "placeInNestButton");
            windowSystem::click(nestWaitNote(wizard)->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton")));
            WALK(WalkSession::waitFor([&] { return wizard->currentId() != measuring; }));
            WALK(walk::lineOf(simulator, "askedStepLabel") != kAsksIntoNest);
            WALK(boxesSaying(kNoTargetInNest) == 1);
            return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
        }));
    }

    // Cancel homes before the wizard closes. With the SMR out of the nest that home fails: one box
    // says so and what the wizard waits for; the wizard stays, and Cancel once the SMR is back in
    // its nest closes it.
    void cancelWhoseHomeFailsSaysWhatTheWizardWaitsFor()
    {
        WalkSession session("60");
        QVERIFY(walkAdmCalibration(session, [&](QWizard *wizard, QWidget *simulator) {
            WALK(walk::stopFollowing(simulator));
            WALK(walk::startManualAdmCalibration(wizard, 3));
            WALK(placeTarget(simulator, 0, 0, 3000));
            walk::click(wizard->button(QWizard::CancelButton));
            WALK(WalkSession::waitFor([] { return boxesSaying(kNoTargetInNest) == 1; }));
            WALK(boxesSaying(QStringLiteral("press Cancel again")) == 1);
            WalkSession::waitFor([] { return false; }, 1500);
            WALK(wizard->isVisible());
            WALK(MessageBox::shown().size() == 1);

            walk::press(simulator, "placeInNestButton");
            return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
        }));
    }

    // One point picked out on the line, the operator switched off, then the beam broken there:
    // the page's home fails and the page waits for the SMR in its nest. The user cancels, with
    // the button or Escape, and Cancel's home fails as well. The note stays and asks what the box
    // asks, with the tracker's cause: once the SMR is back in its nest, Cancel again closes the
    // wizard.
    void cancelWhileTheNestIsAwaitedKeepsTheNoteUntilHomed_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelWhileTheNestIsAwaitedKeepsTheNoteUntilHomed()
    {
        QFETCH(bool, escape);
        WalkSession session("60");
        QVERIFY(walkAdmCalibration(session, [&](QWizard *wizard, QWidget *simulator) {
            WALK(walk::stopFollowing(simulator));
            WALK(walk::startManualAdmCalibration(wizard, 3));
            WALK(placeTarget(simulator, 0, 0, 2500));
            QAbstractButton *pick = wizard->button(QWizard::CustomButton2);
            const QString oneTaken = QStringLiteral("Picked Points 1");
            WALK(WalkSession::waitFor([&] {
                if (wizard->currentPage()->title() != oneTaken && pick->isVisible() && pick->isEnabled())
                    walk::click(pick);
                return wizard->currentPage()->title() == oneTaken;
            }));
            const BoxesAnsweredByKey user(Qt::Key_Return);
            walk::press(simulator, "breakBeamButton");
            WALK(WalkSession::waitFor([&] { return waitsForTheNest(wizard, simulator) && user.answered.size() == 1; }));
            if (escape)
                windowSystem::key(wizard, Qt::Key_Escape);
            else
                walk::click(wizard->button(QWizard::CancelButton));
            WALK(WalkSession::waitFor([&] { return user.answered.size() == 2; }));
            WALK(user.answered.last().startsWith(kNoTargetInNest)
                 && user.answered.last().endsWith(QStringLiteral("\n\n") + kCancelAdvice));
            WALK(waitsForTheNest(wizard, simulator));
            WALK(noteSaysAsTheBox(wizard, kNoTargetInNest, kCancelAdvice));

            walk::press(simulator, "placeInNestButton");
            if (escape)
                windowSystem::key(wizard, Qt::Key_Escape);
            else
                walk::click(wizard->button(QWizard::CancelButton));
            WALK(WalkSession::waitFor([wizard] { return !wizard->isVisible(); }));
            WALK(user.unanswered.isEmpty() && user.answered.size() == 2);
            return true;
        }));
    }

    // The result shown, Finish/Update's home fails: with the SMR out on the floor, or with the SMR
    // in its nest and the tracker failing the task. One box; the page's note names the tracker's
    // cause and asks what the box asks, and Finish/Update, once the SMR is in its nest, homes the
    // tracker and writes the calibration.
    void finishWhoseHomeFailedSaysItAsTheBoxDoes_data()
    {
        QTest::addColumn<bool>("smrOut");
        QTest::addColumn<QString>("cause");
        QTest::newRow("SMR out of its nest") << true << kNoTargetInNest;
        QTest::newRow("task failed") << false << kTaskFailed;
    }

    void finishWhoseHomeFailedSaysItAsTheBoxDoes()
    {
        QFETCH(bool, smrOut);
        QFETCH(QString, cause);
        WalkSession session("60");
        QString prmAtResult;
        QStringList answered;
        QVERIFY(walkAdmCalibration(session, [&](QWizard *wizard, QWidget *simulator) {
            WALK(walk::startAutomaticAdmCalibration(wizard, 3));
            WALK(WalkSession::waitFor([wizard] { return !walk::fieldText(wizard, "coefA").isEmpty(); }));
            prmAtResult = session.prmText();
            WALK(walk::stopFollowing(simulator));
            if (smrOut)
                WALK(placeTarget(simulator, 90, 20, 5000));
            else
                walk::press(simulator, "failNextTaskButton");
            {
                const BoxesAnsweredByKey user(Qt::Key_Return);
                walk::click(wizard->button(QWizard::FinishButton));
                WALK(WalkSession::waitFor([&] { return user.answered.size() == 1; }));
                answered = user.answered;
            }
            WALK(WalkSession::waitFor([&] { return noteSaysAsTheBox(wizard, cause, kFinishAdvice); }));
            WALK(!smrOut || waitsForTheNest(wizard, simulator));
            WALK(session.prmText() == prmAtResult);

            walk::press(simulator, "placeInNestButton");
            WALK(walk::closeWith(wizard, wizard->button(QWizard::FinishButton)));
            WALK(walk::lineOf(simulator, "askedStepLabel") != kAsksIntoNest);
            return true;
        }));
        QCOMPARE(answered.size(), 1);
        QVERIFY2(answered.first().contains(cause) && answered.first().endsWith(kFinishAdvice),
                 qPrintable(answered.first()));
        QVERIFY(session.prmText() != prmAtResult);
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    // On a birdbath page that measures by picks the user breaks the beam with the SMR on outside
    // target 1: the page's home fails. One box; the page waits for the SMR in its nest and says
    // so, and once Home has brought the beam back the window asks for target 1 again.
    void beamBrokenOnABirdbathPageWaitsForTheSmr_data()
    {
        QTest::addColumn<BirdbathPage>("page");
        QTest::newRow("outside alignment") << BirdbathPage::OutsideAlignment;
        QTest::newRow("outside distance") << BirdbathPage::OutsideDistance;
    }

    void beamBrokenOnABirdbathPageWaitsForTheSmr()
    {
        QFETCH(BirdbathPage, page);
        WalkSession session("60");
        QVERIFY(walk::walkBesideTheWindow(session, "actionBirdbath", [&](QWizard *wizard, QWidget *simulator) {
            WALK(toBirdbathPage(page, wizard));
            const QString asksTarget1 = QStringLiteral("The page asks: SMR onto outside target 1");
            WALK(WalkSession::waitFor([&] { return walk::lineOf(simulator, "askedStepLabel") == asksTarget1; }));
            WALK(walk::waitForOperator());
            WALK(walk::stopFollowing(simulator));
            walk::press(simulator, "breakBeamButton");
            WALK(WalkSession::waitFor([] { return boxesSaying(kNoTargetInNest) == 1; }));
            WALK(WalkSession::waitFor([&] { return waitsForTheNest(wizard, simulator); }));
            WalkSession::waitFor([] { return false; }, 3000);
            WALK(boxesSaying(kNoTargetInNest) == 1);

            walk::press(simulator, "placeInNestButton");
            windowSystem::click(nestWaitNote(wizard)->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton")));
            WALK(WalkSession::waitFor([&] { return walk::lineOf(simulator, "askedStepLabel") == asksTarget1; }));
            WALK(!nestWaitNote(wizard)->isVisible());
            WALK(boxesSaying(kNoTargetInNest) == 1);
            return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
        }));
    }

    // Mid-run of the ADM verification the user places the SMR out on the floor and breaks the beam. The tracker is sent
    // home, which fails: one box tells it, whoever sent the home, and no other box follows while
    // it stands or after it is answered.
    void verificationBeamBrokenMidRunIsToldInOneBox_data()
    {
        QTest::addColumn<BrokenRun>("run");
        QTest::newRow("automatic points") << BrokenRun::VerificationAutomatic;
        QTest::newRow("points by hand") << BrokenRun::VerificationByHand;
    }

    void verificationBeamBrokenMidRunIsToldInOneBox()
    {
        QFETCH(BrokenRun, run);
        WalkSession session("60");
        QStringList boxes;
        QVERIFY(walk::walkBesideTheWindow(session, "actionADM_Verification", [&](QWizard *wizard, QWidget *simulator) {
            WALK(startMeasuring(run, wizard, simulator));
            WALK(placeTarget(simulator, 90, 20, 5000));
            // The SMR at rest there for a while: an automatic page takes its point.
            WalkSession::waitFor([] { return false; }, 2500);
            MessageBox::clearShown();
            {
                const BoxesAnsweredByKey user(Qt::Key_Return, 2000);
                walk::press(simulator, "breakBeamButton");
                WalkSession::waitFor([] { return boxesSaying(kNoTargetInNest) >= 1; });
                // The user takes a while to answer; any further home (the page's, the main
                // window's) and its box would come meanwhile or within a few polls after.
                WalkSession::waitFor([] { return false; }, 6000);
                for (const MessageBox::Shown &box : MessageBox::shown())
                    boxes << box.text;
            }
            walk::press(simulator, "placeInNestButton");
            return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
        }));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(kNoTargetInNest), qPrintable(boxes.first()));
    }
};

QTEST_MAIN(WalkFailedHomes)
#include "tst_walk_failedhomes.moc"
