#pragma once

#include <QStringList>

// The main window's edit fields, by object name, that share the copy and paste menu (the board's
// masked JOKER+ field apart, which has a menu of its own kind).
QStringList EditMenuFieldNames();
// The masked display fields that share the menu as masked fields (their class does not say it).
QStringList MaskedFieldNames();
// The fields whose text the Delete key leaves as it is.
QStringList DeleteGuardedFieldNames();
