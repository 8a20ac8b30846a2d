#pragma once

#include <QWizardPage>

class HostWindow;

namespace Ui {
class bbaligncommentsClass;
}

// Page 4: how to set the tracker up between the targets for the inside measurement.
class bbcomments : public QWizardPage
{
    Q_OBJECT

public:
    explicit bbcomments(HostWindow *host);
    ~bbcomments() override;

    void initializePage() override;
    int nextId() const override;

private:
    Ui::bbaligncommentsClass *ui;
};
