#pragma once

#include <QWizardPage>

namespace Ui {
class FbIntroClass;
}

class ProcedureHost;

// First page of the front-back sight check: what the check is for.
class FbIntro : public QWizardPage
{
    Q_OBJECT

public:
    explicit FbIntro(ProcedureHost *host);
    ~FbIntro() override;

    int nextId() const override;

private:
    Ui::FbIntroClass *ui;
};
