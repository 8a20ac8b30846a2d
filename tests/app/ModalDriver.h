#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal window from inside its exec, as a user would once it shows:
//
//   onNextModal([](QWidget *dialog) { ...; QTest::mouseClick(okButton, Qt::LeftButton); });
//   window->openConfig();   // returns when the dialog has closed
//
// The action runs once a modal window is active (tried again every few milliseconds, for at most
// two seconds). A window the action leaves open is closed afterwards, so no test hangs in exec.
inline void onNextModal(std::function<void(QWidget *)> act)
{
    auto *poll = new QTimer;
    auto tries = std::make_shared<int>(0);
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, tries, act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal && ++*tries < 1000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!modal)
            return;
        QPointer<QWidget> guard(modal);
        act(modal);
        if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard)
            guard->close();
    });
    poll->start();
}
