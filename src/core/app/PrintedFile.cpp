#include "app/PrintedFile.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "app/MemoryFile.h"

#include <QRegularExpression>

#include <climits>

namespace {

// The end of a document: "startxref", the offset of its table, "%%EOF".
constexpr qint64 kTail = 1024;

// Whether the document ends with an end that points to its table of objects.
bool Whole(const MemoryFile& document) {
    const qint64 size = document.Size();
    if (size <= 0 || document.Read(0, 5) != "%PDF-") return false;
    const qint64 tailAt = std::max<qint64>(0, size - kTail);
    const QByteArray tail = document.Read(tailAt, size - tailAt);
    if (!tail.right(64).trimmed().endsWith("%%EOF")) return false;
    const qsizetype keyword = tail.lastIndexOf("startxref");
    if (keyword < 0) return false;
    bool ok = false;
    const qint64 table = tail.mid(keyword + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || table <= 0 || table >= tailAt + keyword) return false;
    const QByteArray there = document.Read(table, 32);
    static const QRegularExpression object(QStringLiteral("^\\d+ \\d+ obj"));
    return there.startsWith("xref") || object.match(QString::fromLatin1(there)).hasMatch();
}

}  // namespace

QString PrintedFileFault(const MemoryFile& document) {
    if (Whole(document)) return {};
    // What cuts a document short: a limit on the size of files, a full temporary folder; past
    // 2 GiB the PDF writer's positions no longer hold.
    if (const QString shortened = document.ShortReason(); !shortened.isEmpty()) return shortened;
    if (document.Size() > qint64(INT_MAX)) return QString::fromUtf8(AppTexts::PrintTooLarge);
    return SaveReason(0);
}
