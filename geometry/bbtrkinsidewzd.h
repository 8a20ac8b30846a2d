#pragma once

#include "BirdbathDistancePage.h"

namespace Ui {
class bbtrkinsidewzdClass;
}

// Page 6: the distance between the targets with the tracker between them.
class bbtrkinsidewzd : public BirdbathDistancePage
{
    Q_OBJECT

public:
    explicit bbtrkinsidewzd(ProcedureHost *host);
    ~bbtrkinsidewzd() override;

private:
    Ui::bbtrkinsidewzdClass *ui;
};
