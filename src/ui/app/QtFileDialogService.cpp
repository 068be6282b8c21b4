#include "app/QtFileDialogService.h"

#include <QApplication>
#include <QFileDialog>

namespace {
SaveChoice Run(QWidget* parent, const QString& title, const QString& folder, const QString& filter, int filterIndex,
               bool save, const QString& defaultSuffix, bool suffixFollowsFilter = false) {
    // Parented to the active window by default, so that the dialog is modal over the program.
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), title, folder);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = DialogNameFilters(filter);
    dialog.setNameFilters(filters);
    if (filterIndex >= 1 && filterIndex <= filters.size()) dialog.selectNameFilter(filters[filterIndex - 1]);
    if (!defaultSuffix.isEmpty()) dialog.setDefaultSuffix(defaultSuffix);
    if (suffixFollowsFilter)
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, &filter](const QString& f) {
            dialog.setDefaultSuffix(FilterExtension(filter, int(filters.indexOf(f)) + 1));
        });
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return {};
    return {files.first(), int(filters.indexOf(dialog.selectedNameFilter())) + 1};
}
}  // namespace

QString QtFileDialogService::OpenFileName(const QString& title, const QString& folder, const QString& filter,
                                          int filterIndex) {
    return Run(m_parent, title, folder, filter, filterIndex, false, QString()).Path;
}

QString QtFileDialogService::SaveFileName(const QString& title, const QString& folder, const QString& filter,
                                          const QString& defaultSuffix, int filterIndex) {
    return Run(m_parent, title, folder, filter, filterIndex, true, defaultSuffix).Path;
}

SaveChoice QtFileDialogService::SaveFileChoice(const QString& title, const QString& folder, const QString& filter,
                                               const QString& defaultSuffix, int filterIndex) {
    return Run(m_parent, title, folder, filter, filterIndex, true, defaultSuffix, true);
}
