/*
 * Puts an event filter on the whole application that prints a line for the first main window and
 * for message boxes as they show. A box is then sent Enter from a timer, again and again until it
 * has gone. Qt gets the filter through create, which answers to one key only.
 */
#include "BoxAnswerPlugin.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kAnswerRetryMs = 200;

void printLine(const char *what, QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::printf("%s\t%s\n", what, text.toUtf8().constData());
    // Output to a pipe is buffered, so without the flush a reader waiting for this line could wait
    // until exit.
    std::fflush(stdout);
}

// Enter to whatever has the focus, again a moment later while the box stays (the window system
// may give it the focus only after it shows).
void answerWithEnter(QPointer<QMessageBox> box)
{
    // The QPointer turns null when the box is deleted, which ends the retries.
    if (!box || !box->isVisible())
        return;
    if (QWidget *focus = QApplication::focusWidget())
        QTest::keyClick(focus, Qt::Key_Return);
    QTimer::singleShot(kAnswerRetryMs, [box] { answerWithEnter(box); });
}

class BoxWatch : public QObject
{
public:
    BoxWatch() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType())
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(object)) {
            printLine("box", box->text());
            // The zero timer lets the show event finish first.
            QTimer::singleShot(0, [box = QPointer<QMessageBox>(box)] { answerWithEnter(box); });
        } else if (!m_windowSeen && qobject_cast<QMainWindow *>(object)) {
            m_windowSeen = true;
            printLine("window", static_cast<QWidget *>(object)->windowTitle());
        }
        return false;
    }

private:
    bool m_windowSeen = false;
};

} // namespace

QObject *BoxAnswerPlugin::create(const QString &name, const QString &)
{
    return name == QLatin1String("boxanswer") ? new BoxWatch : nullptr;
}
