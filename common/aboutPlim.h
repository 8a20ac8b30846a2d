#pragma once

#include <QDialog>

#include <memory>

class HostWindow;

namespace Ui {
class aboutPlimSW;
}

// The program's about box: its own version and the version of the device library it runs with.
class aboutPlim : public QDialog
{
    Q_OBJECT

public:
    explicit aboutPlim(HostWindow *host);
    ~aboutPlim() override;

private slots:
    void on_okButton_clicked();

private:
    void fillVersions();

    std::unique_ptr<Ui::aboutPlimSW> ui;
};
