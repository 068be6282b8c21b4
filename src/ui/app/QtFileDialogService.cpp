#include "app/QtFileDialogService.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>

namespace {

// Qt names the types in its lists of files in English, whatever translation is loaded.
class FrenchFileTypes final : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override { return FileTypeText(info); }
};

// Qt sizes the columns of the detailed list for its English captions: each column is made wide
// enough for its French header and for what it shows, and the dialog wide enough for the columns
// (within its screen). A column the user made wider keeps its width.
void WidenColumns(QTreeView* list, bool contents) {
    QHeaderView* header = list->header();
    const QAbstractItemModel* model = list->model();
    const QModelIndex folder = list->rootIndex();
    for (int c = 0; c < header->count(); ++c) {
        int width = std::max(header->sectionSize(c), header->sectionSizeHint(c));
        if (contents && c > 0 && model)
            for (int r = 0; r < model->rowCount(folder); ++r)
                width = std::max(width, list->sizeHintForIndex(model->index(r, c, folder)).width());
        if (width != header->sectionSize(c)) header->resizeSection(c, width);
    }
}

// The width the detailed list has in the dialog, shown or not: Qt lays out only the view shown
// (the list of names, when the user chose it, leaves the detailed list at a size of its own).
int ListWidth(const QTreeView& list) {
    for (const QWidget* page = &list; page->parentWidget(); page = page->parentWidget())
        if (const auto* views = qobject_cast<const QStackedWidget*>(page->parentWidget())) {
            const QMargins margins = page->layout() ? page->layout()->contentsMargins() : QMargins();
            return views->contentsRect().width() - margins.left() - margins.right();
        }
    return list.width();
}

// Once laid out, just before it shows, the dialog takes the width its columns need; their widths
// follow the rows shown, as they come in and when another type of file shows others.
class ColumnFitter final : public QObject {
public:
    ColumnFitter(QFileDialog& dialog, QTreeView* list) : QObject(&dialog), m_dialog(dialog), m_list(list) {
        dialog.installEventFilter(this);
        // The rows come in after the dialog shows; the type chosen filters them once sorted again.
        if (auto* model = qobject_cast<QFileSystemModel*>(list->model())) {
            connect(model, &QFileSystemModel::directoryLoaded, this, [this] { WidenColumns(m_list, true); });
            connect(model, &QAbstractItemModel::layoutChanged, this, [this] { WidenColumns(m_list, true); });
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dialog && event->type() == QEvent::Show) {
            m_dialog.removeEventFilter(this);
            WidenColumns(m_list, false);
            const int needed =
                m_list->header()->length() + 2 * m_list->frameWidth() + m_list->verticalScrollBar()->sizeHint().width();
            if (const int missing = needed - ListWidth(*m_list); missing > 0) {
                // Only its size changes here: the dialog places itself over the program once
                // this event has passed, at its new width, within the screen's work area.
                const QRect area = m_dialog.screen() ? m_dialog.screen()->availableGeometry() : QRect();
                const int width = area.isEmpty()
                                      ? m_dialog.width() + missing
                                      : std::min(m_dialog.width() + missing, std::max(area.width(), m_dialog.width()));
                m_dialog.resize(width, m_dialog.height());
            }
        }
        return false;
    }

private:
    QFileDialog& m_dialog;
    QTreeView* m_list;
};

void FitColumns(QFileDialog& dialog) {
    if (auto* list = dialog.findChild<QTreeView*>()) new ColumnFitter(dialog, list);
}

SaveChoice Run(QWidget* parent, const QString& title, const QString& folder, const QString& filter, int filterIndex,
               bool save, const QString& defaultSuffix, bool suffixFollowsFilter = false) {
    // Parented to the active window by default, so that the dialog is modal over the program.
    FrenchFileTypes types;  // outlives the dialog
    QFileDialog dialog(parent ? parent : QApplication::activeWindow(), title, folder);
    dialog.setIconProvider(&types);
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
    FitColumns(dialog);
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
