#pragma once

#include <QWizardPage>

class ProcedureHost;

namespace Ui {
class bbPreintrowzdClass;
}

// Page 0 of the birdbath calibration: the method (conventional or scale bar) and the SMR sizes.
// Next homes the tracker to the first chosen size; without a size the page stays.
class bbPreintrowzd : public QWizardPage
{
    Q_OBJECT

public:
    explicit bbPreintrowzd(ProcedureHost *host);
    ~bbPreintrowzd() override;

    bool validatePage() override;
    int nextId() const override;

    bool oneHalfChosen = true;
    bool sevenEightChosen = false;
    bool halfChosen = false;

private slots:
    void on_checkBox_oneHalfSMR_clicked();
    void on_checkBox_halfSMR_clicked();
    void on_checkBox_sevenEightSMR_clicked();

private:
    int firstChosenSize() const;

    Ui::bbPreintrowzdClass *ui;
    ProcedureHost *host;
};
