#pragma once

class QWidget;

// The window of the host that the opened windows parent themselves to. Every narrow host
// interface inherits it virtually, so that the host that implements them all has one.
class HostWindow
{
public:
    virtual ~HostWindow() = default;

    // The parent for a window opened by the host (none without a host).
    static QWidget *widgetOf(HostWindow *host) { return host ? host->hostWidget() : nullptr; }

    virtual QWidget *hostWidget() = 0;
};
