#pragma once

#include "app/FormBases.h"

class TAboutBox : public TFormC {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);
};
