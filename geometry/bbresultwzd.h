#pragma once

#include "convert_unit.h"

#include <QWizardPage>

#include <array>

class QCheckBox;
class ProcedureHost;
class TextWidget;

namespace Ui {
class bbresultwzd;
}

// Page 11, the last of both routes: one birdbath distance correction per SMR size, judged
// against 0.005 mm, with an Apply box per size deciding what Finish writes and a notes box for
// the report. Apply starts ticked for every chosen size whatever the verdict; a correction that
// is no number or larger than the largest correction is unticked, cannot be ticked and is never
// applied. The text says, in the words of the route taken, what Finish does with the Apply boxes
// as they stand.
class bbresultwzd : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr float kToleranceMm = 0.005f;
    // No real birdbath distance error comes near a millimetre: a larger correction comes from
    // a wrong input (a mistyped scale-bar length, a moved target) and is never written.
    static constexpr double kLargestCorrectionMm = 1.0;

    explicit bbresultwzd(ProcedureHost *host);
    ~bbresultwzd() override;

    void setVisible(bool visible) override;

    // The report's notes piece: what the user typed, escaped, then an empty spacer.
    void appendNotes();

    static bool withinTolerance(float correctionMm);
    // A number no larger than the largest correction.
    static bool writable(float correctionMm);
    bool applies(int smrIndex) const;
    // While the tracker holds corrections of a failed Finish, the next Finish writes those: the
    // Apply boxes cannot be changed.
    void holdApply(bool held);

    float correction[3] = {0.0f, 0.0f, 0.0f};
    bool applyOneHalf = false;
    bool applySevenEight = false;
    bool applyHalf = false;

private slots:
    void on_checkBox_oneHalfSMR_clicked();
    void on_checkBox_halfSMR_clicked();
    void on_checkBox_sevenEightSMR_clicked();

private:
    struct Row
    {
        TextWidget *first;
        TextWidget *second;
        TextWidget *difference;
    };

    void takeValues(float first[3], float second[3]);
    void writeFirstLogBlock(const float first[3], const float second[3], bool scaleBar);
    void showVerdict(bool within, bool scaleBar);
    void showText();
    void showRow(int index, float first, float second);
    void setApply(int index, bool apply);
    Row row(int index) const;
    std::array<QCheckBox *, 3> applyBoxes() const;

    Ui::bbresultwzd *ui;
    ProcedureHost *host;
    convert_unit units;
    QString verdictHtml;
    bool offered[3] = {false, false, false};   // Apply boxes the user may change
};
