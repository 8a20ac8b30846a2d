// The service tools as a service engineer reaches them: service mode on, the tool opened from its
// menu entry, values typed and the tool's own buttons clicked, and the end checked where the
// engineer sees it (the tracker's PRM file, the read-outs of the tool, the messages shown).

#include "WalkSession.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>

#include <cmath>

namespace {

template <typename T>
T *child(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("no %s in the window", name);
    return found;
}

bool clickButton(QWidget *window, const char *name)
{
    auto *button = child<QAbstractButton>(window, name);
    WALK(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

} // namespace

class WalkServiceTools : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); }

    // The tracking loop's proportional gain of the azimuth axis is the first thing the tool shows.
    void pidCalibrationUpdatesThePrm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("in range") << QStringLiteral("321") << true;
        QTest::newRow("above range") << QStringLiteral("20000") << false;
        QTest::newRow("not a number") << QStringLiteral("3x") << false;
    }

    void pidCalibrationUpdatesThePrm()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        const QString prmBefore = session.prmText();
        int outcome = 0;
        const auto watch = walk::whenWindowShows(
            "pidcalidlg",
            [&](QWidget *dialog) {
                WALK(walk::type(dialog, "proportionalLineEdit", typed));
                WALK(clickButton(dialog, "updateButton"));
                static_cast<QDialog *>(dialog)->reject();
                return true;
            },
            &outcome);
        session.trigger("actionPID_Calibration");
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }));
        QCOMPARE(outcome, 1);
        if (accepted) {
            QCOMPARE(session.prmValue(QStringLiteral("Servo3.P")), typed.toDouble());
            QVERIFY(MessageBox::shown().isEmpty());
        } else {
            QCOMPARE(session.prmText(), prmBefore);
            QVERIFY(MessageBox::lastText().contains(QStringLiteral("must be a number from")));
        }
    }

    // A step of an offset goes to the tracker: the read-out, refreshed from what the tracker
    // reports, shows the stepped value.
    void laserAlignmentStepReachesTheTracker_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QByteArray>("readout");
        QTest::addColumn<double>("step");
        QTest::newRow("Vx up") << QByteArray("vxoffplusButton") << QByteArray("xoffsetLineEdit") << 0.1;
        QTest::newRow("Vx down") << QByteArray("vxoffminusButton") << QByteArray("xoffsetLineEdit") << -0.1;
        QTest::newRow("Vy up") << QByteArray("vyoffplusButton") << QByteArray("yoffsetLineEdit") << 0.1;
        QTest::newRow("Vy down") << QByteArray("vyoffminusButton") << QByteArray("yoffsetLineEdit") << -0.1;
    }

    void laserAlignmentStepReachesTheTracker()
    {
        QFETCH(QByteArray, button);
        QFETCH(QByteArray, readout);
        QFETCH(double, step);
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        session.trigger("actionLaseralign");
        QWidget *dialog = walk::waitForWindow("laseraligndlg");
        QVERIFY(dialog);
        // The tool is modeless: it must not outlive the session, whatever the test's outcome.
        const auto closeAtEnd = qScopeGuard([open = QPointer<QWidget>(dialog)] {
            if (open)
                open->close();
        });
        auto *offset = child<QLineEdit>(dialog, readout.constData());
        QVERIFY(offset);
        const double before = offset->text().toDouble();
        QVERIFY(clickButton(dialog, button.constData()));
        const double stepped = before + step;
        // The read-outs from the tracker show the step.
        WalkSession::waitFor([offset, stepped] { return std::abs(offset->text().toDouble() - stepped) < 1e-4; });
        QVERIFY2(std::abs(offset->text().toDouble() - stepped) < 1e-4,
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(offset->text())));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Encoder calibration shows the tracker's read heads live and sends the calibration of the
    // chosen head without a refusal.
    void encoderCalibrationShowsHeadsAndCalibrates()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        int outcome = 0;
        QString azimuthShown;
        const auto watch = walk::whenWindowShows(
            "nv_encoder_calib",
            [&](QWidget *dialog) {
                auto *azimuth = child<QTextBrowser>(dialog, "azTextBrowser");
                WALK(azimuth);
                WALK(WalkSession::waitFor([azimuth] { return !azimuth->toPlainText().isEmpty(); }));
                azimuthShown = azimuth->toPlainText();
                WALK(clickButton(dialog, "azr2RadioButton"));
                WALK(clickButton(dialog, "calButton"));
                static_cast<QDialog *>(dialog)->reject();
                return true;
            },
            &outcome);
        session.trigger("actionEncoder_Calib");
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }));
        QCOMPARE(outcome, 1);
        bool isNumber = false;
        azimuthShown.toDouble(&isNumber);
        QVERIFY2(isNumber, qPrintable(azimuthShown));
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // From the live sensor view, Capture Data takes the records asked for at the rate chosen and,
    // once all have come, saves them in the data log the engineer names.
    void liveSensorCaptureSavesTheDataLog()
    {
        constexpr int kRecords = 5;
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        session.trigger("actionDynamic_Data");
        QWidget *sensors = walk::waitForWindow("dynamicDataDlg");
        QVERIFY(sensors);
        const QString saveAs = session.workingFolder() + QStringLiteral("/capture.txt");
        int outcome = 0;
        const auto watch = walk::whenWindowShows(
            "dynamicDataCapt",
            [&](QWidget *capture) {
                WALK(walk::type(capture, "lineEditPoints", QString::number(kRecords)));
                auto *rate = child<QComboBox>(capture, "comboBoxRate");
                WALK(rate);
                rate->setFocus();
                QTest::keyClick(rate, Qt::Key_Down);   // the first rate after "Choose"
                FileDialog::setNextAnswer(saveAs);
                WALK(clickButton(capture, "pushBtnStart"));
                WALK(WalkSession::waitFor([&saveAs] { return QFileInfo::exists(saveAs); }));
                static_cast<QDialog *>(capture)->reject();
                return true;
            },
            &outcome);
        QVERIFY(clickButton(sensors, "pushBtn_captureData"));
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }));
        sensors->close();
        QCOMPARE(outcome, 1);
        QFile file(saveAs);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(rows.size() >= 1 + kRecords && rows.first() == QStringLiteral("Pathmor Data Log"),
                 qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(rows.at(2).endsWith(QStringLiteral(", Record: %1").arg(kRecords)));
        // The preamble, the column header, then one line a record.
        QCOMPARE(rows.size(), 5 + 1 + kRecords);
    }
};

QTEST_MAIN(WalkServiceTools)
#include "tst_walk_servicetools.moc"
