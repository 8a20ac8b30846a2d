#pragma once

#include <QWizardPage>

namespace Ui {
class intro1PQVCClass;
}

class ProcedureHost;

// First page of the one-point QVC: where the SMR must be. Building it warns the user once.
class intro1PQVC : public QWizardPage
{
    Q_OBJECT

public:
    explicit intro1PQVC(ProcedureHost *host);
    ~intro1PQVC() override;

    int nextId() const override;

private:
    Ui::intro1PQVCClass *ui;
};
