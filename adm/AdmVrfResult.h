#pragma once

#include <QString>
#include <QWizardPage>

class AdmVrfWzd;
class ProcedureHost;
class PlotWidget;

namespace Ui {
class AdmVrfResultClass;
}

// Last page of the ADM verification. Each time it is shown it ends the tracker's verification
// mode, draws the error plot and saves it as a picture (service mode only), adds the run's
// section (heading, time, SMR, the table of points with their pass/fail colours, the picture)
// to the wizard's report and says how the run ended. Finish adds the user's notes. A run that
// took no point draws, saves and reports nothing and offers only Cancel (no Finish/Report).
class AdmVrfResult : public QWizardPage
{
    Q_OBJECT

public:
    // The error axis's range while every point fits in it.
    static constexpr double kPlotErrorRangeMm = 0.04;
    static constexpr int kMaxDistanceSteps = 5;

    explicit AdmVrfResult(ProcedureHost *procedureHost);
    ~AdmVrfResult() override;

    void setVisible(bool visible) override;
    // Finish/Report is offered only when the run took a point.
    bool isComplete() const override;

    void buildReport();
    void appendNotes();
    // Draws the error plot and saves it under a new name in "ADMVeriPlots"; true when the
    // picture was written.
    bool drawPlot();

    PlotWidget *plot = nullptr;
    QString plotFile;
    bool plotSaved = false;
    QString message;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AdmVrfWzd *verificationWizard() const;
    bool pointsTaken() const;
    bool inServiceMode() const;
    void setUpErrorPlot();
    void showClosingMessage();
    QString pointRow(int index, int decimals) const;

    Ui::AdmVrfResultClass *ui;
    ProcedureHost *host;
};
