#pragma once

#include "WalkSession.h"

#include <QPointer>
#include <QWidget>

// NV > Dynamic Data: the live sensors' window of a service-mode session, from which Capture Data
// opens; closed when this goes, whatever the test's outcome (the window is modeless).
class LiveSensors
{
public:
    enum class Opened { ByAction, ByMenuKeys };
    explicit LiveSensors(WalkSession &session, Opened opened = Opened::ByAction)
    {
        if (opened == Opened::ByMenuKeys)
            session.chooseByMenuKeys("actionDynamic_Data");
        else
            session.trigger("actionDynamic_Data");
        m_window = walk::waitForWindow("dynamicDataDlg");
    }
    ~LiveSensors()
    {
        if (m_window)
            m_window->close();
    }
    LiveSensors(const LiveSensors &) = delete;
    LiveSensors &operator=(const LiveSensors &) = delete;

    QWidget *window() const { return m_window; }

private:
    QPointer<QWidget> m_window;
};
