#pragma once

#include <QString>
#include <QWizardPage>

#include <memory>

class ProcedureHost;
class QTextDocument;

namespace Ui {
class reportpageClass;
}

// The report of the current run: header picture, device information, the weather of the moment,
// every result the procedures appended to the report buffer, and the quick-check list.
// Everything is read when the page is built.
class reportpage : public QWizardPage
{
    Q_OBJECT

public:
    enum class ExportResult { Saved, Cancelled, Failed };

    explicit reportpage(ProcedureHost *host);
    ~reportpage() override;

    void deviceInfoHtml(QString &out);
    void realtimeInfoHtml(QString &out);
    // Asks for a file name and saves the report there as PDF; a failure is shown to the user.
    ExportResult exportPdf();

    QTextDocument *document() const;

private:
    void fillDocument();
    // The file the user chose for the report, or an empty text when cancelled.
    QString chooseFileName();

    std::unique_ptr<Ui::reportpageClass> ui;
    ProcedureHost *m_host;
    QString m_deviceHtml;
    QString m_realtimeHtml;
    QString m_quickCheckHtml;
    QString m_triedName;   // the name of the last save that did not succeed
};
