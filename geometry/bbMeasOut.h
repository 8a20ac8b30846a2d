#pragma once

#include "BirdbathDistancePage.h"

namespace Ui {
class bbMeasOutClass;
}

// Page 3: the distance between the targets with the tracker outside the pair.
class bbMeasOut : public BirdbathDistancePage
{
    Q_OBJECT

public:
    explicit bbMeasOut(ProcedureHost *host);
    ~bbMeasOut() override;

private:
    Ui::bbMeasOutClass *ui;
};
