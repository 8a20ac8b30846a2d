#pragma once

#include "DataIntroPage.h"

#include <memory>

namespace Ui {
class SigmaIntroClass;
}

// First page of the sigma measurement wizard: the sigma band, handed to the tracker as typed, and
// the averaging period of one result, 1 to 10 s.
class sigmaIntro : public DataIntroPage
{
    Q_OBJECT

public:
    static constexpr unsigned long minPeriodS = 1;
    static constexpr unsigned long maxPeriodS = 10;

    explicit sigmaIntro(QWidget *parent = nullptr);
    ~sigmaIntro() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    int sigmaBand() const { return band; }
    unsigned averagePeriodMs() const { return periodMs; }

private:
    std::unique_ptr<Ui::SigmaIntroClass> ui;
    int band = 0;
    unsigned periodMs = 0;
};
