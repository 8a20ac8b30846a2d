#pragma once

#include <QWidget>

#include <functional>

class BeamLossRehome;
class CORVDevice;
class DeviceHost;
class QLabel;
class QPushButton;
struct TASK_RESULT;

// A measuring page re-homes the tracker after a beam loss. A home that fails (no SMR in the
// birdbath nest) is told once, by the main window's box; this note then stands on the page: it
// says that the page waits for the SMR in its birdbath nest, the operator is asked for it, and the
// page sends no home of its own (waiting()) until the user presses the note's Home. The same
// holds when the page's homes of a loss are used up and the tracker has lost the SMR again since
// the last of them succeeded. The wait ends once the tracker has homed, or the page tracks its
// target again (beamBack): the note goes and the operator goes on with what the page asked
// before. It hears the homes' failures only while the page watches the tracker; a wait that
// stands when the page stops watching stays, with its Home, until the tracker has homed.
// The note names the failed home's cause as the tracker gave it. Where the page's wizard sends a
// home of its own and tells its failure in a box that asks for another button (Finish, Cancel),
// the note asks for the same, in the box's words, and shows no Home.
class NestWaitNote : public QWidget
{
    Q_OBJECT

public:
    // Placed at the foot of the page's layout; smrIndex gives the size the page homes with.
    NestWaitNote(DeviceHost *host, std::function<int()> smrIndex, QWidget *page);

    void setWatching(bool on);
    // What the next failed home asks of the user, as the box that tells it does; empty: the
    // note's own words and its Home. Given before the home is sent; a home that succeeds ends it.
    void setInstruction(const QString &instruction) { m_instruction = instruction; }
    bool waiting() const { return m_waiting; }
    void beamBack();
    // One poll of a watching page: a good beam ends a wait; no home is sent while the page
    // waits; otherwise the page's re-home rule runs, and once it sends no more homes for a loss
    // whose last home succeeded the page waits for the SMR in its nest. True when a home was sent.
    // The tracker's task is read once, unless the page waits.
    bool tick(BeamLossRehome &rehome, CORVDevice *device, bool beamGood, int smrIndex);
    // The same with the tracker's task (ORV_TASK_CODE, 0 for none) the page has read on this poll.
    bool tick(BeamLossRehome &rehome, CORVDevice *device, int currentTask, bool beamGood, int smrIndex);

private:
    enum class LastHome { Unknown, Succeeded, Failed };

    void hear(TASK_RESULT *report);
    void homeAgain();
    void wait(const QString &cause);
    void endWait();

    DeviceHost *m_host;
    std::function<int()> m_smrIndex;
    QLabel *m_text;
    QPushButton *m_home;
    QString m_instruction;
    bool m_watching = false;
    bool m_waiting = false;
    LastHome m_lastHome = LastHome::Unknown;
};
