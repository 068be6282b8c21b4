#pragma once

#include "app/FormBases.h"

class TTriEcartAvanceBox : public TFormC {
    Q_OBJECT
public:
    explicit TTriEcartAvanceBox(QWidget* parent = nullptr);
};
