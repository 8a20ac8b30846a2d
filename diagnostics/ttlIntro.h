#pragma once

#include "DataIntroPage.h"

#include <memory>

namespace Ui {
class ttlIntroClass;
}

// First page of the TTL data collection wizard: the number of points.
class ttlIntro : public DataIntroPage
{
    Q_OBJECT

public:
    ttlIntro();
    ~ttlIntro() override;

    bool validatePage() override;
    int nextId() const override { return m_points != 0 ? 1 : 0; }

    quint32 points() const { return m_points; }

private:
    std::unique_ptr<Ui::ttlIntroClass> ui;
    quint32 m_points = 0;
};
