#pragma once

#include "QvcPointPage.h"

// Point C of the full QVC.
class QvcPosC : public QvcPointPage
{
    Q_OBJECT

public:
    explicit QvcPosC(ProcedureHost *host);
};
