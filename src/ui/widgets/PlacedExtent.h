#pragma once

#include <QSize>
#include <initializer_list>

class QWidget;

// The room that the controls placed by hand inside `parent` need: up to the right and bottom edges
// of the farthest one, shown or hidden (each mode shows its own). A control pushed past the left or
// top edge is a drawer slid away, and the controls in `except` slide or follow the parent's size:
// neither is counted.
QSize PlacedExtent(const QWidget* parent, std::initializer_list<const QWidget*> except = {});
