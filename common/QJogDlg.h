#pragma once

#include <QDialog>

#include <initializer_list>
#include <memory>

class ProcedureHost;
class QDoubleSpinBox;

namespace Ui {
class QJogDlgClass;
}

// Points the tracker's beam: to absolute angles or by increments, or searches the target around
// an estimated distance. Each command starts a device task; the main window's task dispatch
// handles its end. Kept by the main window and shown again with its values.
class QJogDlg : public QDialog
{
    Q_OBJECT

public:
    explicit QJogDlg(ProcedureHost *host);
    ~QJogDlg() override;

    int lastResult() const { return m_lastResult; }
    double step() const { return m_step; }

private slots:
    void on_horizontalSlider_valueChanged(int value);
    void on_lineEdit_textChanged(const QString &text);
    void on_radioButton_clicked();
    void on_radioButton_2_clicked();
    void on_jogButton_clicked();
    void on_pushButton_clicked();
    void on_closeButton_clicked();

private:
    bool inputUsable(std::initializer_list<const QDoubleSpinBox *> boxes);
    void startedTask(int taskCode);

    std::unique_ptr<Ui::QJogDlgClass> ui;
    ProcedureHost *m_host;
    bool m_absolute = true;
    double m_step = 0.0001;
    int m_lastResult = 0;
};
