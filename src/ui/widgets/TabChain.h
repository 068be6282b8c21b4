#pragma once

#include <initializer_list>
#include <vector>

class QWidget;

// The widgets under root that Tab reaches, in the window's present order.
std::vector<QWidget*> TabStopsIn(const QWidget* root);
// Tab goes through the widgets in the given order; those that take no focus by Tab are passed over.
void ChainTabStops(const std::vector<QWidget*>& order);
// Shows or hides what a sliding panel holds, all but the widgets of its strip that stay in sight
// when it is pushed in: hidden, they take neither the focus nor their shortcuts.
void ShowPanelContent(QWidget& panel, bool shown, std::initializer_list<const QWidget*> strip);
