#pragma once

#include "DataIntroPage.h"

#include <memory>

class DeviceHost;
namespace Ui {
class diagnosticDataIntroClass;
}

// First page of the diagnostic data wizard: the point count and the capture rate, and the notice
// that the data will be scrambled.
class diagnosticDataIntro : public DataIntroPage
{
    Q_OBJECT

public:
    explicit diagnosticDataIntro(DeviceHost *host);
    ~diagnosticDataIntro() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    quint32 pointCount() const { return m_pointCount; }
    int rateIndex() const { return m_rateIndex; }

private:
    std::unique_ptr<Ui::diagnosticDataIntroClass> ui;
    DeviceHost *m_host;
    quint32 m_pointCount = 0;
    int m_rateIndex = 0;
};
