#pragma once

#include "../../support/Widgets.h"
#include "analyses/AnalysesTabNames.h"

#include <QMenu>
#include <QPoint>
#include <QTextBrowser>

// A right click on the report at a point of its viewport, as the view reports it: true when the
// view's menu shows (it is closed again at once).
inline bool RightClickReport(const QWidget& tab, const QPoint& viewportPos) {
    auto* view = Widget<QTextBrowser>(&tab, AnalysesTabNames::ReportView);
    auto* menu = Widget<QMenu>(&tab, AnalysesTabNames::ViewMenu);
    menu->hide();
    emit view->customContextMenuRequested(viewportPos);
    const bool shown = menu->isVisible();
    menu->hide();
    return shown;
}

// An item of the view's menu: its copy, select all, or the word clicked (AnalysesTabNames).
inline QAction* ReportMenuItem(const QWidget& tab, const char* name) {
    return Widget<QAction>(Widget<QMenu>(&tab, AnalysesTabNames::ViewMenu), name);
}

inline void ChooseReportMenuItem(const QWidget& tab, const char* name) { ReportMenuItem(tab, name)->trigger(); }
