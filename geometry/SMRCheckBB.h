#pragma once

#include "SmrCapturePage.h"

// Second page of the SMR check: six picks of the SMR in the birdbath nest, one per orientation.
// Its six evaluated records are the report's positions.
class SMRCheckBB : public SmrCapturePage
{
    Q_OBJECT

public:
    explicit SMRCheckBB(ProcedureHost *host);

    // The six records of the last evaluated series (kept until another series is evaluated).
    SmrCheckReport::Record picks[6];

protected:
    QString pickLabel(int index) const override;
    const char *guidePicture(int index) const override;
    QString prompt(int index) const override;
    QString shownLogLine() const override;
    quint32 armedRecords(unsigned setupCount) const override { return setupCount; }
    void evaluatedRecords(const SmrCheckReport::Record *records, int count) override;
};
