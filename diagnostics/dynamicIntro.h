#pragma once

#include "DataIntroPage.h"

#include <memory>

namespace Ui {
class dynamicIntroClass;
}

// First page of the dynamic data wizard: how many points to collect and how many per second.
class dynamicIntro : public DataIntroPage
{
    Q_OBJECT

public:
    static constexpr unsigned long maxFrequency = 1000;

    explicit dynamicIntro(QWidget *parent = nullptr);
    ~dynamicIntro() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    unsigned pointCount() const { return points; }
    unsigned samplingFrequency() const { return frequency; }

private:
    std::unique_ptr<Ui::dynamicIntroClass> ui;
    unsigned points = 0;
    unsigned frequency = 0;
};
