#pragma once

#include "DataIntroPage.h"

#include <memory>

namespace Ui {
class staticIntroClass;
}

// First page of the static measurement wizard: the averaging period and the number of points.
class staticIntro : public DataIntroPage
{
    Q_OBJECT

public:
    staticIntro();
    ~staticIntro() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    quint32 averagingPeriod() const { return m_period; }
    quint32 samplePoints() const { return m_points; }

private:
    std::unique_ptr<Ui::staticIntroClass> ui;
    quint32 m_period = 0;
    quint32 m_points = 0;
};
