#pragma once

#include "RecordSaver.h"

#include <QBasicTimer>
#include <QPointer>
#include <QWizardPage>

class DataWizard;
class OnePress;
class ProcedureHost;
class QAbstractButton;
class QLabel;

// The measuring page of a data collection wizard: it owns the capture, saves it when the wizard
// is accepted and stops and releases it when the wizard is rejected (the stop completes the
// wizard's close even when the device reports an error). Its records are saved through the one
// saver (saveRecords): unless they were saved or the user let them go, saveData() returns false
// and the wizard stays open with them, so that nothing is lost.
class DataMeasurePage : public QWizardPage
{
    Q_OBJECT

public:
    explicit DataMeasurePage(ProcedureHost *host, QWidget *parent = nullptr);
    ~DataMeasurePage() override;

    // Leaving the page gives the other pages the wizard's own default button back.
    void setVisible(bool visible) override;

    virtual bool saveData() = 0;
    virtual void stopCollection() = 0;
    // How many collected records (or results) the page holds that are not saved yet.
    virtual quint32 unsavedRecords() const = 0;
    // Before the page opens: room for the capture of the size the pages before it give
    // (takeChoices, allocateCapture), into which the first Start captures. False, told, when the
    // memory for it is refused: the wizard stays where the size can be made smaller.
    bool reserveCapture();
    // The page's records are being saved: from the name dialog to the end of the write.
    bool saving() const { return m_saving; }

protected:
    ProcedureHost *host() const { return m_host; }
    DataWizard *dataWizard() const;
    // What the pages before this one chose, taken before the room for the capture is made.
    virtual void takeChoices() {}
    // Makes room for a capture of the size chosen; false, with the system's cause, when the memory
    // is refused. A page without a capture buffer of its own needs none.
    virtual bool allocateCapture(QString *why)
    {
        Q_UNUSED(why)
        return true;
    }
    // The warning for memory refused, with its cause.
    virtual QString memoryRefusedText(const QString &why) const;
    // For a Start: the room reserveCapture() made, taken once; after it, room made anew. False,
    // told, when the memory is refused.
    bool takeReservation();
    // The room reserveCapture() made waits for the first Start: nothing has been recorded in it.
    bool reservationUnused() const { return m_reserved; }

    // What the page's own button does: take another point into the records held (Trigger), of
    // a number asked for or without end, or start a run anew (Start).
    enum class OwnButton { TakesAPoint, TakesPointsWithoutEnd, StartsARun };
    // Switches the wizard's custom button on with text and sends its clicks to
    // onCustomButton(which) (connected once); each counts once (OnePress).
    void offerCustomButton(const QString &text, OwnButton role = OwnButton::StartsARun);
    virtual void onCustomButton(int which) = 0;
    // A Start that would drop the records not saved asks first; false when the user keeps them.
    bool startingAgainConfirmed();
    // Enter presses what the page asks for. Nothing recorded: the page's own button, never Save.
    // Something recorded: Save is the wizard's default and takes the focus from the own button,
    // unless the own button takes points and is offered (the page asks for another point), or
    // takes them without end: then it keeps the focus and Enter presses it (while a point is
    // measured, the focus waits on the page). Save is reachable by Tab once something is recorded.
    // Followed by itself (the poll, the own button switched on or off); a page calls it where its
    // records change outside its poll.
    void followTheAsk();
    // Saves the records through RecordSaver. Saved or discarded, they are freed with
    // releaseRecords(); kept, the page holds them for another Save.
    RecordSaver::Outcome saveRecords(const RecordSaver::Request &request);
    virtual void releaseRecords() = 0;
    // Shows the device library's own message for a failed call.
    void showDeviceError(int code) const;
    // The device library's text for a code, without showing it.
    QString deviceErrorText(int code) const;
    // The line under the page's own widgets that says which points were refused or left out for
    // want of a valid distance (object name "beamNote"); an empty text hides it.
    void setBeamNote(const QString &text);
    QString beamNote() const;
    // The beam note for records without a valid distance, kept in the file with their error flags
    // or left out of it; none hides the note.
    enum class WithoutDistance { Kept, LeftOut };
    void noteRecordsWithoutDistance(unsigned records, WithoutDistance how);

    // The page's poll: poll() every nominalMs of procedure time (ProcedureClock).
    void startPolling(int nominalMs);
    void stopPolling() { m_timer.stop(); }
    bool polling() const { return m_timer.isActive(); }
    virtual void poll() {}
    void timerEvent(QTimerEvent *event) override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool allocateOrTell();
    bool asksForSave() const;
    void makeSaveTheDefault(bool save);
    void moveTheFocusToTheAsk();

    QBasicTimer m_timer;
    int m_pollMs = 0;
    ProcedureHost *m_host;
    OnePress *m_press;
    bool m_connected = false;
    QPointer<QAbstractButton> m_own;   // the wizard's custom button, watched once offered
    OwnButton m_role = OwnButton::StartsARun;
    bool m_asksForSave = false;
    QLabel *m_beamNote = nullptr;
    bool m_saving = false;
    bool m_reserved = false;   // reserveCapture() made the room, and no Start has taken it yet
};
