#pragma once

#include "QvcPointPage.h"

// Point B of the full QVC.
class QvcPosB : public QvcPointPage
{
    Q_OBJECT

public:
    explicit QvcPosB(ProcedureHost *host);
};
