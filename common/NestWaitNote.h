#pragma once

#include <QWidget>

#include <functional>

class DeviceHost;
class QLabel;
class QPushButton;
struct TASK_RESULT;

// A measuring page re-homes the tracker after a beam loss. A home that fails (no SMR in the
// birdbath nest) is told once, by the main window's box; this note then stands on the page: it
// says that the page waits for the SMR in its birdbath nest, the operator is asked for it, and the
// page sends no home of its own (waiting()) until the user presses the note's Home. Once the page
// tracks its target again (beamBack) the note goes and the operator goes on with what the page
// asked before. It hears the homes' reports only while the page watches the tracker.
class NestWaitNote : public QWidget
{
    Q_OBJECT

public:
    // Placed at the foot of the page's layout; smrIndex gives the size the page homes with.
    NestWaitNote(DeviceHost *host, std::function<int()> smrIndex, QWidget *page);

    // Off (the page stops watching the tracker) also ends a wait.
    void setWatching(bool on);
    bool waiting() const { return m_waiting; }
    void beamBack();

private:
    void hear(TASK_RESULT *report);
    void homeAgain();

    DeviceHost *m_host;
    std::function<int()> m_smrIndex;
    QLabel *m_text;
    QPushButton *m_home;
    bool m_watching = false;
    bool m_waiting = false;
};
