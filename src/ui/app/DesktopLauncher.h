#pragma once

#include "app/Services.h"

class DesktopLauncher final : public Launcher {
public:
    bool OpenDocument(const QString& path) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
};
