#pragma once

#include <QDialog>

#include <memory>

class ProcedureHost;
class QLineEdit;
class QListWidgetItem;
class QRadioButton;
class Units;
class defaultHome;

namespace Ui {
class configurationClass;
}

// The settings dialog: the System page and the Units and language page in a stack, switched by
// two icon buttons. It only collects values; the main window creates it once, fills it, runs it
// and applies what OK leaves on the pages. exec answers 1 for OK, 0 for Cancel or closing.
class configuration : public QDialog
{
    Q_OBJECT

public:
    enum Page { SystemPage = 0, UnitsPage = 1 };

    // Parented to the host's window; its pages act on the host (none: they only collect values).
    explicit configuration(ProcedureHost *host = nullptr);
    ~configuration() override;

    void setPage(int index);

    defaultHome *systemPage() const;
    Units *unitsPage() const;
    QRadioButton *ifmOnlyButton() const;
    QLineEdit *defaultTrackerAddress() const;

private slots:
    void on_pushButton_System_clicked();
    void on_pushButton_Units_clicked();
    void on_cancelButton_clicked();
    void on_okButton_clicked();
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);

private:
    std::unique_ptr<Ui::configurationClass> ui;
};
