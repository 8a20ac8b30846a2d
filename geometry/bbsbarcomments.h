#pragma once

#include <QWizardPage>

class HostWindow;

namespace Ui {
class bbsbarcommentsClass;
}

// Page 7: how to set the tracker up in front of the scale bar.
class bbsbarcomments : public QWizardPage
{
    Q_OBJECT

public:
    explicit bbsbarcomments(HostWindow *host);
    ~bbsbarcomments() override;

    void initializePage() override;
    int nextId() const override;

private:
    Ui::bbsbarcommentsClass *ui;
};
