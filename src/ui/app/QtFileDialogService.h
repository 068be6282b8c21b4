/*
 * Declares the file-dialog service used by the program. Each call runs one dialog over m_parent,
 * which can be set at construction or later through SetParent.
 */
#pragma once

#include "app/FileDialogService.h"

class QWidget;

// The file dialogs over QFileDialog.
class QtFileDialogService final : public FileDialogService {
public:
    explicit QtFileDialogService(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    QString OpenFileName(const QString& title, const QString& folder, const QString& filter,
                         int filterIndex = 1) override;
    QString SaveFileName(const QString& title, const QString& folder, const QString& filter,
                         const QString& defaultSuffix, int filterIndex = 1) override;
    SaveChoice SaveFileChoice(const QString& title, const QString& folder, const QString& filter,
                              const QString& defaultSuffix, int filterIndex) override;

private:
    // May be null; the dialogs then take the application's active window as their parent.
    QWidget* m_parent;
};
