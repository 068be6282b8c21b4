#pragma once

#include <QString>

class QFileDevice;

// Why a file could not be opened, read or written, in French (the system's own reason is English).
QString FileReason(const QFileDevice& file);
// Why a file could not be opened to be read, for the error number of the system (ENOENT,
// EACCES, EISDIR...), in French.
QString OpenReason(int errorNumber);
