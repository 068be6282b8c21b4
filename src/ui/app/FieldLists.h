#pragma once

#include <QStringList>

// The fields whose text the Delete key leaves as it is.
QStringList DeleteGuardedFieldNames();
