#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// While it lives, the user's input reaches only the windows kept apart (ModalOwner::keepApart)
// and the boxes and dialogs that open meanwhile: the program waits on the tracker, the windows it
// showed when the wait began take no clicks or keys, and the shop floor (the "Simulated tracker"
// window) goes on as it would around a real tracker. A box that opens during the wait (a failure
// told by the main window, a warning of the device library) is answered as any box is. Input
// meant for the waiting windows meanwhile is dropped, not kept for later.
class KeptApartInput : public QObject
{
public:
    KeptApartInput();
    ~KeptApartInput() override;
    KeptApartInput(const KeptApartInput &) = delete;
    KeptApartInput &operator=(const KeptApartInput &) = delete;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    bool takesInput(const QWidget *window) const;
    bool openedDuringTheWait(const QWidget *window) const;

    QList<QPointer<QWidget>> m_waiting;   // the windows shown when the wait began
};
