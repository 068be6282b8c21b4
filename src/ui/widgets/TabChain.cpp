#include "widgets/TabChain.h"

#include <QWidget>

#include <algorithm>

namespace {
bool TakesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }
}  // namespace

std::vector<QWidget*> TabStopsIn(const QWidget* root) {
    std::vector<QWidget*> stops;
    QWidget* start = root->window();
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain())
        if (root->isAncestorOf(w) && TakesTab(w)) stops.push_back(w);
    return stops;
}

void ChainTabStops(const std::vector<QWidget*>& order) {
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        if (!w || !TakesTab(w)) continue;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void ShowPanelContent(QWidget& panel, bool shown, std::initializer_list<const QWidget*> strip) {
    for (QWidget* w : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && std::find(strip.begin(), strip.end(), w) == strip.end()) w->setVisible(shown);
}
