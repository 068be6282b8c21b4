/*
 * Turns filter strings of description|pattern pairs into the dialogs' name filters, the extension
 * of a chosen filter, and a path completed with it, and words a file's type for the listing.
 */
#include "app/FileDialogService.h"

#include "app/AppTexts.h"

#include <QFileInfo>

QStringList DialogNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps by pairs; an odd last part, a description with no pattern, is dropped: "A|*.a|B" gives
    // one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // The dialog matches on the patterns between parentheses, separated by blanks.
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // "Pages|*.htm;*.html" becomes "Pages (*.htm *.html)"; a description already ending with
        // the same parenthesised patterns is kept unchanged.
        if (description.endsWith(QStringLiteral("(%1)").arg(patterns)))
            filters << description;
        else
            filters << QStringLiteral("%1 (%2)").arg(description, patterns);
    }
    return filters;
}

QString FilterExtension(const QString& filter, int index) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Index n's patterns sit at split position 2n-1: index 1 reads parts[1], index 2 reads
    // parts[3].
    const qsizetype at = 2 * qsizetype(index) - 1;
    if (index < 1 || at >= parts.size()) return QString();
    const QString first = parts[at].split(QLatin1Char(';')).first().trimmed();
    if (!first.startsWith(QLatin1String("*."))) return QString();
    const QString extension = first.mid(2);
    return extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')) ? QString() : extension;
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + QLatin1Char('.') + extension;
}

QString FileTypeText(const QFileInfo& info) {
    const auto text = [](const char* t) { return QString::fromUtf8(t); };
    // A root is also a folder, so it is tested first.
    if (info.isRoot()) return text(AppTexts::FileTypeDrive);
    if (info.isDir()) return text(AppTexts::FileTypeFolder);
    if (info.isFile()) {
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? text(AppTexts::FileTypeFile) : text(AppTexts::FileTypeFile) + u' ' + suffix.toUpper();
    }
    if (info.isSymLink()) return text(AppTexts::FileTypeLink);
    return text(AppTexts::FileTypeUnknown);
}
