#pragma once

#include <vector>

class QWidget;

// The widgets under root that Tab reaches, in the window's present order.
std::vector<QWidget*> TabStopsIn(const QWidget* root);
// Tab goes through the widgets in the given order; those that take no focus by Tab are passed over.
void ChainTabStops(const std::vector<QWidget*>& order);
