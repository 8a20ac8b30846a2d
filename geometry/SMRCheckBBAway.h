#pragma once

#include "SmrCapturePage.h"

// Third page of the SMR check: one pick of the SMR 3 m from the birdbath.
class SMRCheckBBAway : public SmrCapturePage
{
    Q_OBJECT

public:
    explicit SMRCheckBBAway(ProcedureHost *host);

protected:
    QString pickLabel(int) const override { return QString(); }
    const char *guidePicture(int) const override { return ":/rsc/image/smrCheckBBAway.png"; }
    QString prompt(int) const override;
    QString shownLogLine() const override;
    quint32 armedRecords(unsigned) const override { return 1; }
    void evaluatedRecords(const SmrCheckReport::Record *, int) override {}
};
