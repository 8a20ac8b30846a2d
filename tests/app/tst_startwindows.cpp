// The program as its entry starts it: the main window, its first connection and the "Simulated
// tracker" window beside it, with a box of the first connection up meanwhile.

#include "MainWindowHarness.h"
#include "ProgramStart.h"
#include "SimulatorWindow.h"

#include <MessageBox.h>

#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Enter from the keyboard once a box is up and the start has opened every window (seen ready at
// two polls: what the window system was asked meanwhile has been done): sent to the window that
// has the keyboard, as the window system sends it. A box the key did not answer is kept apart
// and closed by the test, so that nothing waits on it.
class EnterOnBoxes
{
public:
    explicit EnterOnBoxes(std::function<bool()> ready)
    {
        MessageBox::setInteractive(true);
        QObject::connect(&m_poll, &QTimer::timeout, [this, ready] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            m_readyPolls = box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()
                                   && ready()
                               ? m_readyPolls + 1
                               : 0;
            if (m_readyPolls < 2)
                return;
            m_readyPolls = 0;
            if (QWindow *keyboard = QGuiApplication::focusWindow())
                QTest::keyClick(keyboard, Qt::Key_Return);
            if (box->isVisible()) {
                m_unanswered << box->text();
                box->button(QMessageBox::Ok)->click();
            } else {
                m_answered << box->text();
            }
        });
        m_poll.start(5);
    }
    ~EnterOnBoxes() { MessageBox::setInteractive(false); }

    QStringList answered() const { return m_answered; }
    QStringList unanswered() const { return m_unanswered; }

private:
    QTimer m_poll;
    int m_readyPolls = 0;
    QStringList m_answered;
    QStringList m_unanswered;
};

QByteArray fileWithLines(const QList<QByteArray> &lines)
{
    QByteArray content;
    for (const QByteArray &line : lines)
        content += line + '\n';
    return content;
}

} // namespace

class tst_StartWindows : public QObject
{
    Q_OBJECT

private slots:
    void damagedParameterFileBoxTakesTheKeyboard_data();
    void damagedParameterFileBoxTakesTheKeyboard();
};

void tst_StartWindows::damagedParameterFileBoxTakesTheKeyboard_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("told");
    QTest::addColumn<bool>("boxBeforeFirstPaint");

    const QList<QByteArray> head = {"# Parameter file of simulated tracker 40123", "ADM.UserParam0 = 0.03",
                                    "ADM.UserParam1 = 2e-05", "ADM.UserParam2 = 0", "ADM.UserParam3 = 210"};
    const QList<QByteArray> tail = {"ATC.First1 = 0",          "ATC.Second0 = 0.25",      "ATC.Second1 = 0.05",
                                    "ATC.Supported = 1",       "ATC.T0 = 6.5",            "BirdBath.Distance0 = 209.5",
                                    "BirdBath.Distance1 = 204.6", "BirdBath.Distance2 = 201.2", "Custom.Key = 7",
                                    "Custom.Other = 8"};
    const QByteArray cut = fileWithLines(head) + "BirdBath.Distance0 = 20";
    const QString cutTold = QStringLiteral("Line 6 is cut off: \"BirdBath.Distance0 = 20\".");
    QTest::newRow("cut in its last line") << cut << cutTold << false;
    // The whole line is told, and the ten lines after it are not taken for the end of the file.
    QTest::newRow("a NUL byte in line 6")
        << fileWithLines(head + QList<QByteArray>{QByteArray("ATC.First0 = 2") + '\0' + "0"} + tail)
        << QStringLiteral("Line 6 holds a byte that is not text: \"ATC.First0 = 2\uFFFD0\".") << false;
    // The connection answers before the window has painted: the "Simulated tracker" window opens
    // while the box is up.
    QTest::newRow("box up before the first paint") << cut << cutTold << true;
}

void tst_StartWindows::damagedParameterFileBoxTakesTheKeyboard()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, told);
    QFETCH(bool, boxBeforeFirstPaint);
    MainWindowHarness h;
    QVERIFY(QDir().mkpath(h.simulator().stateDirectory()));
    {
        QFile file(h.simulator().prmFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), qint64(content.size()));
    }
    MainWindow *w = h.window();
    EnterOnBoxes user([w] { return w->simulatorWindow() && w->simulatorWindow()->isVisible(); });
    QTimer start;   // the start's steps after the connection, once its box is up
    QObject::connect(&start, &QTimer::timeout, [&] {
        if (!qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            return;
        start.stop();
        w->show();
        ProgramStart::afterFirstPaint(*w, [w] { w->showSimulatorWindow(); });
    });
    if (boxBeforeFirstPaint) {
        start.start(5);
        QCOMPARE(w->connectTracker(), 0);
    } else {
        ProgramStart::connectAndShow(*w);
    }
    QVERIFY(h.runUntilHomed());

    QCOMPARE(user.unanswered(), QStringList());
    QCOMPARE(user.answered().size(), 1);
    QVERIFY2(user.answered().first().contains(told), qPrintable(user.answered().first()));
    QVERIFY(w->simulatorWindow()->isVisible());
}

QTEST_MAIN(tst_StartWindows)
#include "tst_startwindows.moc"
