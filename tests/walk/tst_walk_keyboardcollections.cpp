// The data collections with a Start, the sigma measurement and the report, taken and saved by
// keyboard alone: the shortcut (or Tab to the button) in the main window, then on each page Enter,
// Space, Tab and typing on whatever has the focus, each when the page asks. The simulated operator
// follows the pages (the TTL pulses, the SMR's places); the save dialogs are the real ones.

#include "BoxesAnsweredByEnter.h"
#include "KeyboardSteps.h"
#include "WalkSession.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWizard>

namespace {

using namespace keyboardSteps;

// An introduction's fields, the first with the focus as the page shows, each typed over (Tab to
// the next), then Tab on to Next and Enter; true once the next page shows.
bool introduction(QWizard *wizard, const QList<QPair<const char *, QString>> &fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        auto *field = wizard->currentPage()->findChild<QWidget *>(QString::fromLatin1(fields[i].first));
        WALK(field);
        WALK(i == 0 ? focusOn(field, fields[i].first) : tabTo(field, fields[i].first));
        WALK(typeOver(fields[i].second));
    }
    // The fields take Enter as text: Tab leads on to Next.
    WALK(tabTo(wizard->button(QWizard::NextButton), "Next"));
    const int page = wizard->currentId();
    WALK(press(Qt::Key_Return));
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

// Save by Enter where the page asks for it, the file named in the save dialog; true once the
// wizard has closed.
bool saveByEnter(QWizard *wizard, const QString &path)
{
    focusKeys::SaveDialogTypist typist(path);
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    WALK(saveAnswered(typist));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// The measuring page: Start by Enter, and once the count shows every record, Save by Enter.
bool startThenSave(QWizard *wizard, const char *countField, int records, const QString &path)
{
    WALK(walk::answer(wizard->button(QWizard::CustomButton1)));   // Start
    WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, countField) == QString::number(records); }));
    return saveByEnter(wizard, path);
}

} // namespace

class WalkKeyboardCollections : public QObject
{
    Q_OBJECT

private slots:
    // The operator sends the pulses the page asks for; once all have come, Save has the focus.
    void ttlPulsesTakenAndSaved()
    {
        constexpr int kPulses = 25;
        KeyboardSession user("60");
        QVERIFY(user.start());
        const QString file = user.file(QStringLiteral("ttl.csv"));
        const int outcome = byShortcut(user.session(), "Ctrl+T", [&](QWizard *wizard) {
            WALK(introduction(wizard, {{"inputPoints", QString::number(kPulses)}}));
            return startThenSave(wizard, "lineEdit", kPulses, file);
        });
        QCOMPARE(outcome, 1);
        QCOMPARE(walk::rowsOf(file).size(), 1 + kPulses);   // the header, a row a pulse
    }

    void dynamicDataTakenAndSaved()
    {
        constexpr int kPoints = 20;
        KeyboardSession user("60");
        QVERIFY(user.start());
        const QString file = user.file(QStringLiteral("dynamic.csv"));
        const int outcome = byShortcut(user.session(), "Ctrl+Shift+D", [&](QWizard *wizard) {
            const QString hertz = QStringLiteral("100");
            WALK(introduction(wizard, {{"inputPoints", QString::number(kPoints)}, {"inputPoints_2", hertz}}));
            return startThenSave(wizard, "data_count", kPoints, file);
        });
        QCOMPARE(outcome, 1);
        // The start time, air temperature and pressure, the column header, then a row a record.
        QCOMPARE(walk::rowsOf(file).size(), 4 + kPoints);
    }

    // The warning that the data will be encrypted, the rate chosen from its list, every field
    // chosen on the selection page, the capture, the save and the box that names the file.
    void diagnosticDataTakenAndSaved()
    {
        constexpr int kPoints = 20;
        KeyboardSession user("60");
        QVERIFY(user.start());
        const BoxesAnsweredByEnter boxes;
        const QString file = user.file(QStringLiteral("diagnostic.csv"));
        const int outcome = byShortcut(user.session(), "Ctrl+Shift+A", [&](QWizard *wizard) {
            auto *points = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("inputPoints"));
            auto *rate = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("comboBox"));
            WALK(points && rate);
            WALK(focusOn(points, "the number of points"));
            WALK(typeOver(QString::number(kPoints)));
            WALK(tabTo(rate, "the rate"));
            WALK(press(Qt::Key_Down));   // the first rate after "Choose"
            WALK(tabTo(wizard->button(QWizard::NextButton), "Next"));
            WALK(press(Qt::Key_Return));
            WALK(WalkSession::waitFor([wizard] { return wizard->currentId() == 1; }));
            auto *all = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("rad_selectAll"));
            WALK(all && all->isChecked());
            WALK(walk::enterOnTheChoices(wizard));
            return startThenSave(wizard, "data_count", kPoints, file);
        });
        QCOMPARE(outcome, 1);
        QVERIFY2(boxes.unanswered.isEmpty(), qPrintable(boxes.unanswered.join(QLatin1Char('\n'))));
        QCOMPARE(boxes.answered.size(), 2);
        QVERIFY(boxes.answered.first().contains(QStringLiteral("will be encrypted")));
        QVERIFY(boxes.answered.last().contains(QStringLiteral("Encrypted diagnostic data is saved as ") + file));
        QVERIFY(QFile(file).size() > 0);
    }

    // Its menu entry is hidden in this release: here it is shown, as for a user who has it. Two
    // results by Enter on Trigger; Trigger keeps asking for more, so Save is reached by Tab.
    void sigmaMeasuredAndSaved()
    {
        KeyboardSession user("60");
        QVERIFY(user.start());
        auto *entry = user.window()->findChild<QAction *>(QStringLiteral("actionSigmaMeasurement"));
        QVERIFY(entry);
        entry->setVisible(true);
        const QString file = user.file(QStringLiteral("sigma.csv"));
        const int outcome = byShortcut(user.session(), "Ctrl+Shift+S", [&](QWizard *wizard) {
            WALK(introduction(wizard, {}));
            QAbstractButton *trigger = wizard->button(QWizard::CustomButton1);
            QAbstractButton *save = wizard->button(QWizard::FinishButton);
            // While a result is measured the page asks for nothing: the focus waits, not on Save.
            bool focusOnSave = false;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] { focusOnSave |= QApplication::focusWidget() == save; });
            look.start(1);
            for (int result = 1; result <= 2; ++result) {
                WALK(walk::answer(trigger));
                WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, "lineEdit").toInt() >= result; }));
            }
            WALK(focusOn(trigger, "Trigger, asked again"));
            look.stop();
            WALK(!focusOnSave);
            focusKeys::SaveDialogTypist typist(file);
            WALK(tabTo(save, "Save"));
            WALK(press(Qt::Key_Return));
            WALK(saveAnswered(typist));
            return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
        });
        QCOMPARE(outcome, 1);
        QVERIFY(walk::rowsOf(file).size() >= 2);   // the header, a row a result
    }

    // The Report button reached by Tab in the main window, Space; Save by Enter, the PDF named.
    void reportSavedAsPdf()
    {
        KeyboardSession user("60");
        QVERIFY(user.start());
        const QString file = user.file(QStringLiteral("report.pdf"));
        int outcome = 0;
        const auto watch = walk::whenWindowShows(
            "newreport",
            [&](QWidget *shown) {
                auto *report = static_cast<QWizard *>(shown);
                WALK(enterPressesSave(report->button(QWizard::FinishButton)));
                focusKeys::SaveDialogTypist typist(file);
                WALK(press(Qt::Key_Return));
                WALK(saveAnswered(typist));
                return WalkSession::waitFor([report] { return !report->isVisible(); });
            },
            &outcome);
        QVERIFY(QTest::qWaitForWindowActive(user.window(), TestWait::kMs));
        auto *reportButton = user.window()->findChild<QWidget *>(QStringLiteral("push_report"));
        QVERIFY(reportButton);
        QVERIFY(tabTo(reportButton, "Report"));
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs));
        QCOMPARE(outcome, 1);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
    }
};

QTEST_MAIN(WalkKeyboardCollections)
#include "tst_walk_keyboardcollections.moc"
