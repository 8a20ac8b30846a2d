#pragma once

#include <QObject>

// While it lives, the user's input reaches only the windows kept apart (ModalOwner::keepApart):
// the program waits on the tracker, its own windows take no clicks or keys, and the shop floor
// (the "Simulated tracker" window) goes on as it would around a real tracker. Input meant for the
// program's windows meanwhile is dropped, not kept for later.
class KeptApartInput : public QObject
{
public:
    KeptApartInput();
    ~KeptApartInput() override;
    KeptApartInput(const KeptApartInput &) = delete;
    KeptApartInput &operator=(const KeptApartInput &) = delete;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;
};
