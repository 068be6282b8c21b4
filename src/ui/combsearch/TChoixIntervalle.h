#pragma once

#include "app/FormBases.h"

class TChoixIntervalle : public TFormC {
    Q_OBJECT
public:
    explicit TChoixIntervalle(QWidget* parent = nullptr);
};
