#pragma once

#include "QvcPointPage.h"

// Point A of the full QVC.
class QvcPosA : public QvcPointPage
{
    Q_OBJECT

public:
    explicit QvcPosA(ProcedureHost *host);
};
