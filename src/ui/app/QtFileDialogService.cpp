#include "app/QtFileDialogService.h"

#include <QApplication>
#include <QFileDialog>

namespace {
QString Run(QWidget* parent, const QString& title, const QString& folder, const QString& filter, int filterIndex,
            bool save, const QString& defaultSuffix) {
    // Parented to the active window by default, so that the dialog is modal over the program.
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = DialogNameFilters(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}
}  // namespace

QString QtFileDialogService::OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                          int filterIndex) {
    return Run(m_parent, title, folder, filter, filterIndex, false, QString());
}

QString QtFileDialogService::SaveFileName(const QString& title, const QString& folder, const QString& filter,
                                          const QString& defaultSuffix, int filterIndex) {
    return Run(m_parent, title, folder, filter, filterIndex, true, defaultSuffix);
}
