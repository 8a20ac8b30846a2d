#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on the next modal window from inside its exec, as a user would once it shows:
//
//   const auto modal = onNextModal([](QWidget *dialog) { ...; QTest::mouseClick(ok, Qt::LeftButton); });
//   settingsAction->trigger();   // returns when the dialog has closed
//
// The action runs once a modal window is active. A window the action leaves open is closed
// afterwards, so no test hangs in exec. The returned guard ends the watch when it goes out of
// scope, so an action never reaches into a later test.
class NextModal
{
public:
    explicit NextModal(std::function<void(QWidget *)> act)
        : m_poll(std::make_unique<QTimer>())
    {
        m_poll->setInterval(2);
        QTimer *poll = m_poll.get();
        QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            poll->stop();
            QPointer<QWidget> guard(modal);
            act(modal);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard)
                guard->close();
        });
        m_poll->start();
    }

private:
    std::unique_ptr<QTimer> m_poll;
};

[[nodiscard]] inline std::unique_ptr<NextModal> onNextModal(std::function<void(QWidget *)> act)
{
    return std::make_unique<NextModal>(std::move(act));
}
