#pragma once

#include "FakeProcedureHost.h"
#include "ProcedureClock.h"

#include <orvinterface/ORVMessageHook.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextEdit>
#include <QTimerEvent>
#include <QWizard>
#include <QtTest>

// Drives a data wizard over the fake host as a user does: types into the intro page's fields,
// presses its buttons, and lets the measuring page's poll run on the simulated clock (its real
// timer is slowed down so far that it never fires during a test). Texts the device library shows
// are recorded.
class WizardDriver
{
public:
    explicit WizardDriver(FakeProcedureHost &host)
        : host(host)
    {
        ProcedureClock::setSpeed(slowClock);
        previousHook = orv::setMessageHook(
            [this](orv::MessageSeverity, const QString &, const QString &text) { deviceMessages << text; });
    }
    ~WizardDriver()
    {
        orv::setMessageHook(previousHook);
        ProcedureClock::setSpeed(1.0);
    }
    WizardDriver(const WizardDriver &) = delete;
    WizardDriver &operator=(const WizardDriver &) = delete;

    static void type(QWizard &wizard, const char *field, const QString &text)
    {
        auto *edit = wizard.currentPage()->findChild<QTextEdit *>(QLatin1String(field));
        QVERIFY2(edit, field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    static void press(QWizard &wizard, QWizard::WizardButton which)
    {
        QAbstractButton *button = wizard.button(which);
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One poll period of the page: the simulated clock moves on, then the page's timer fires.
    void tick(QObject *page, int periodMs)
    {
        host.advance(periodMs);
        QTimerEvent event(0);
        QCoreApplication::sendEvent(page, &event);
    }

    static constexpr double slowClock = 1e-6;   // a 50 ms poll lasts 14 hours of real time

    FakeProcedureHost &host;
    QStringList deviceMessages;

private:
    orv::MessageHook previousHook;
};
