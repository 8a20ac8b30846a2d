#pragma once

#include <QWizardPage>

namespace Ui {
class QvcIntroClass;
}

class ProcedureHost;

// First page of the full QVC: what the user is going to do. Shown again by "Abort" on point A,
// it aborts the check.
class QvcIntro : public QWizardPage
{
    Q_OBJECT

public:
    explicit QvcIntro(ProcedureHost *host);
    ~QvcIntro() override;

    void setVisible(bool visible) override;
    int nextId() const override;

private:
    Ui::QvcIntroClass *ui;
};
