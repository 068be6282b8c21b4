#pragma once

#include "app/FormBases.h"

class TMontantJackpotBox : public TFormC {
    Q_OBJECT
public:
    explicit TMontantJackpotBox(QWidget* parent = nullptr);
};
