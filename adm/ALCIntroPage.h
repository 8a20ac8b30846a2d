#pragma once

#include <QWizardPage>

namespace Ui {
class introPage;
}

// First page of the ADM calibration: enters the calibration mode, asks for the number of points
// and the way to take them.
class ALCIntroPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ALCIntroPage(QWidget *parent);
    ~ALCIntroPage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    // Set by the measuring pages, read by the result page; cleared when this page is shown.
    bool lowIntensityPoint = false;
    bool lowIntensityAtBirdbath = false;

private:
    Ui::introPage *ui;
};
