#include "app/PrintedFile.h"

#include "app/FileSave.h"

#include <QRegularExpression>

#include <cerrno>
#include <sys/resource.h>

namespace {

// The offset the last "startxref" gives, or -1.
qsizetype CrossReferenceAt(const QByteArray& document) {
    const qsizetype keyword = document.lastIndexOf("startxref");
    if (keyword < 0) return -1;
    bool ok = false;
    const qlonglong offset = document.mid(keyword + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    return ok && offset >= 0 && offset < keyword ? qsizetype(offset) : -1;
}

}  // namespace

QString PrintedFileFault(const QByteArray& document) {
    const QByteArray end = document.right(64).trimmed();
    const qsizetype table = CrossReferenceAt(document);
    static const QRegularExpression object(QStringLiteral("^\\d+ \\d+ obj"));
    const bool whole =
        document.startsWith("%PDF-") && end.endsWith("%%EOF") && table > 0 &&
        (document.mid(table, 4) == "xref" || object.match(QString::fromLatin1(document.mid(table, 32))).hasMatch());
    if (whole) return {};
    // What cuts a document made in memory short is a limit set on the size of the process's files.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        rlim_t(document.size()) >= limit.rlim_cur)
        return SaveReason(EFBIG);
    return SaveReason(0);
}
