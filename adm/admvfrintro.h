#pragma once

#include <QWizardPage>

namespace Ui {
class admvfrintroClass;
}

class HostWindow;

// First page of the ADM verification: homes the tracker each time it is shown and lets the
// user choose manual or stable-point picking. Its two flags describe the run for the result.
class admvfrintro : public QWizardPage
{
    Q_OBJECT

public:
    explicit admvfrintro(HostWindow *host);
    ~admvfrintro() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    // Set by the measuring pages: a point was triggered in this run; the point set is full.
    bool pointPicked = false;
    bool captureCompleted = false;

private:
    Ui::admvfrintroClass *ui;
};
