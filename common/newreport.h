#pragma once

#include <QWizard>

#include <memory>

class ProcedureHost;
class reportpage;

namespace Ui {
class reportClass;
}

// The report dialog: one page showing the report of the run; Save exports it as PDF.
class newreport : public QWizard
{
    Q_OBJECT

public:
    explicit newreport(ProcedureHost *host);
    ~newreport() override;

    reportpage *page() const { return m_page; }

    void accept() override;
    void reject() override;

private:
    std::unique_ptr<Ui::reportClass> ui;
    reportpage *m_page;
};
