#include "combsearch/Comb2Lists.h"

#include "app/AppTexts.h"
#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "combsearch/CombSearchTexts.h"
#include "draws/DrawTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// 2,415 pairs twice (a most and a least line) is far below this.
constexpr qint64 kMaxFileSize = 1 << 20;

template <class Keep>
Outcome KeepLines(QStringList& lines, Keep&& keep) {
    QStringList kept;
    for (const QString& line : lines) {
        const std::optional<int> count = Comb2LineCount(line);
        if (!count) return Outcome::Failure(Tr(CombSearchTexts::ListLineNoCount).arg(line));
        if (keep(*count)) kept.append(line);
    }
    lines = std::move(kept);
    return Outcome::Ok();
}

// Runs of the program that save a list into one folder take turns (FolderTurn): the save holds
// the folder from the old stamp's removal to the new one's sync, and the readers of a list and its
// stamp share it.

// The refusal of a list's save, told in one place: the old list kept when one was there.
Outcome ListRefused(const QString& listPath, const QString& reason) {
    return Outcome::Failure(
        SaveFailureMessage(Tr(CombSearchTexts::ListFileCannotSave).arg(listPath), reason, SaveFindsFile(listPath)));
}

// Empties the regular file at `path` where it stands, durably; true when done, or when nothing
// stands there any more.
bool EmptyInPlace(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat st {};
    const bool emptied = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) == 0 &&
                         (::fsync(fd) == 0 || errno == EINVAL);
    ::close(fd);
    return emptied;
}

// The texts of a reader of a list or of its stamp.
ReadTexts ListTexts(const QString& path) {
    return {path, Tr(CombSearchTexts::ListFileCannotOpen), Tr(CombSearchTexts::ListFileTooLarge).arg(path)};
}

}  // namespace

QString Comb2LineNumbers(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('('));
    QString numbers = open < 0 ? line : line.left(open);
    while (!numbers.isEmpty() && numbers.back() == QLatin1Char(' ')) numbers.chop(1);
    return numbers;
}

std::optional<int> Comb2LineCount(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.indexOf(QLatin1Char(')'));
    if (open < 0 || close <= open + 1) return std::nullopt;
    const QStringView digits = QStringView(line).mid(open + 1, close - open - 1);
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (!ok) return std::nullopt;
    return value;
}

int RemoveAdjacentDuplicatePairs(std::vector<Comb2Record>& list) {
    int removed = 0;
    size_t index = 0;
    while (index + 1 < list.size()) {
        const Comb2Record& a = list[index];
        const Comb2Record& b = list[index + 1];
        if (a.Numero1 == b.Numero1 && a.Numero2 == b.Numero2) {
            list.erase(list.begin() + std::ptrdiff_t(index));
            ++removed;
        } else {
            ++index;
        }
    }
    return removed;
}

QStringList FillComb2ListBox(std::vector<Comb2Record>& list, BornePair bornes) {
    RemoveAdjacentDuplicatePairs(list);
    QStringList lines;
    for (const Comb2Record& r : list)
        if (r.NbFois == bornes.Inf || r.NbFois == bornes.Sup)
            lines.append(QString::asprintf("%02d %02d  (%02d)", r.Numero1, r.Numero2, r.NbFois));
    return lines;
}

Outcome KeepBoundLines(QStringList& lines, BornePair bornes) {
    return KeepLines(lines, [&](int c) { return c == bornes.Inf || c == bornes.Sup; });
}

Outcome KeepUpperBoundLines(QStringList& lines, BornePair bornes) {
    return KeepLines(lines, [&](int c) { return c == bornes.Sup; });
}

Outcome MergeComb2Lines(QStringList& lines, int& lower, int& upper) {
    for (const QString& line : lines)
        if (!Comb2LineCount(line)) return Outcome::Failure(Tr(CombSearchTexts::ListLineNoCount).arg(line));
    if (lower != 0) lower = 1000;
    upper = 0;
    auto account = [&](int h) {
        if (lower != 0 && h < lower) lower = h;
        if (h > upper) upper = h;
    };
    qsizetype i = 0;
    while (i < lines.size()) {
        if (i + 1 < lines.size() && Comb2LineNumbers(lines[i + 1]) == Comb2LineNumbers(lines[i])) {
            lines.removeAt(i);
            continue;
        }
        account(*Comb2LineCount(lines[i]));
        ++i;
    }
    return Outcome::Ok();
}

void CutComb2LineMarks(QStringList& lines) {
    for (QString& line : lines) {
        const qsizetype close = line.indexOf(QLatin1Char(')'));
        line = close < 0 ? QString() : line.left(close + 1);
    }
}

void KeepMarkedComb2Lines(QStringList& lines) {
    lines.removeIf([](const QString& line) { return !line.contains(QLatin1Char('N')); });
}

QByteArray WriteComb2List(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8();
        out += "\r\n";
    }
    return out;
}

OutcomeOf<QStringList> ParseComb2List(const QByteArray& data, const QString& fileName) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{2}) (\\d{2})  \\((\\d{2,5})\\)( N)?$"));
    QStringList lines;
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < data.size()) {
        qsizetype end = start;
        while (end < data.size() && data[end] != '\r' && data[end] != '\n') ++end;
        const QString line = QString::fromLatin1(data.mid(start, end - start));
        ++lineNumber;
        const QRegularExpressionMatch m = pattern.match(line);
        const int a = m.hasMatch() ? m.captured(1).toInt() : 0;
        const int b = m.hasMatch() ? m.captured(2).toInt() : 0;
        const int count = m.hasMatch() ? m.captured(3).toInt() : -1;
        if (!m.hasMatch() || a < 1 || b > DrawRules::NumberCount || a >= b || count > DrawRules::DrawCapacity)
            return OutcomeOf<QStringList>::Failure(Tr(CombSearchTexts::ListFileBadLine).arg(fileName).arg(lineNumber));
        lines.append(line);
        if (end < data.size() && data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

OutcomeOf<QStringList> ReadComb2ListFile(const QString& path) {
    const OutcomeOf<QByteArray> data = ReadSavedFile(path, kMaxFileSize, ListTexts(path));
    if (!data) return OutcomeOf<QStringList>::Failure(data.message());
    return ParseComb2List(data.value(), QFileInfo(path).fileName());
}

Outcome SaveComb2ListFile(const QString& path, const QStringList& lines) {
    return SaveFileBytes(path, WriteComb2List(lines), Tr(CombSearchTexts::ListFileCannotSave).arg(path));
}

QString Comb2ListStampPath(const QString& listPath) { return listPath + Tr(CombSearchTexts::ListStampSuffix); }

bool Comb2ListStampHolds(const QString& listPath, const Comb2ListStamp& current) {
    const QString path = Comb2ListStampPath(listPath);
    // A stamp that cannot be read, or anything else in its place, names no interval.
    const OutcomeOf<QByteArray> data = ReadSavedFile(path, 256, ListTexts(path));
    if (!data) return false;
    const QList<QByteArray> tokens = data.value().simplified().split(' ');
    if (tokens.size() != 4) return false;
    bool ok[4] = {};
    Comb2ListStamp read;
    read.Inf = tokens[0].toInt(&ok[0]);
    read.Sup = tokens[1].toInt(&ok[1]);
    read.Draws = tokens[2].toInt(&ok[2]);
    read.Fingerprint = tokens[3].size() == 16 ? tokens[3].toULongLong(&ok[3], 16) : 0;
    return ok[0] && ok[1] && ok[2] && ok[3] && read == current;
}

std::optional<OutcomeOf<QStringList>> ReadStampedComb2List(const QString& listPath, const Comb2ListStamp& current) {
    const FolderTurn turn(QFileInfo(listPath).absolutePath(), FolderTurn::Read);
    if (!turn.Taken())
        return OutcomeOf<QStringList>::Failure(Tr(CombSearchTexts::ListFileCannotOpen).arg(listPath, BusyReason()));
    if (!Comb2ListStampHolds(listPath, current)) return std::nullopt;
    return ReadComb2ListFile(listPath);
}

Outcome ClearComb2ListStamp(const QString& listPath, const std::function<void()>& afterCheck) {
    const QString path = Comb2ListStampPath(listPath);
    const QByteArray native = QFile::encodeName(path);
    const auto refused = [&path](const QString& reason, bool kept) {
        return Outcome::Failure(SaveFailureMessage(Tr(CombSearchTexts::ListFileCannotSave).arg(path), reason, kept));
    };
    // One look decides; a stamp gone by then, or after it (another run of the program removed it),
    // is removed.
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT ? Outcome::Ok() : refused(SaveReason(errno), false);
    // A stamp is a file of ours, or a link the user put there; a pipe or a device is not ours to remove.
    if (!S_ISLNK(st.st_mode) && !S_ISREG(st.st_mode))
        return refused(S_ISDIR(st.st_mode) ? SaveReason(EISDIR) : Tr(AppTexts::SaveNotARegularFile), false);
    if (afterCheck) afterCheck();
    if (::unlink(native.constData()) == 0 || errno == ENOENT) return Outcome::Ok();
    const int error = errno;
    if (error != EACCES && error != EPERM) return refused(SaveReason(error), true);
    // The folder lets no file go (the user may not write in it, or it is sticky and the stamp is
    // another's): an empty stamp names no interval either. A link is left: emptying it would
    // empty the file it names.
    if (S_ISREG(st.st_mode) && EmptyInPlace(native)) return Outcome::Ok();
    const QFileInfo list(listPath);
    return ListRefused(listPath, Tr(CombSearchTexts::ListStampStuck)
                                     .arg(QDir::toNativeSeparators(list.absolutePath()), QFileInfo(path).fileName()));
}

Outcome SaveComb2ListStamp(const QString& listPath, const Comb2ListStamp& stamp) {
    const QString path = Comb2ListStampPath(listPath);
    const QByteArray data = QByteArray::number(stamp.Inf) + ' ' + QByteArray::number(stamp.Sup) + ' ' +
                            QByteArray::number(stamp.Draws) + ' ' +
                            QByteArray::number(stamp.Fingerprint, 16).rightJustified(16, '0') + "\r\n";
    return SaveFileBytes(path, data, Tr(CombSearchTexts::ListFileCannotSave).arg(path));
}

Outcome SaveComb2ListAndStamp(const QString& listPath, const QStringList& lines, const Comb2ListStamp& stamp) {
    const QFileInfo list(listPath);
    const FolderTurn turn(list.absolutePath(), FolderTurn::Save);
    if (!turn.Taken()) return ListRefused(listPath, BusyReason());
    if (const Outcome cleared = ClearComb2ListStamp(listPath); !cleared) return cleared;
    // The list is written only where its stamp can follow: a list without one is never shown
    // again. An empty stamp, which names no interval, holds the place.
    const QByteArray stampPath = QFile::encodeName(Comb2ListStampPath(listPath));
    const int made = ::open(stampPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (made < 0 && errno != EEXIST) {
        // The reason is worded before anything else can change errno.
        const QString reason = NewFileReason(list.absolutePath(), errno);
        return ListRefused(listPath, reason);
    }
    const Outcome saved = SaveComb2ListFile(listPath, lines);
    if (!saved) {
        // As it was: the old stamp is gone, and no empty one is left in its place.
        if (made >= 0) {
            ::close(made);
            ::unlink(stampPath.constData());
        }
        return saved;
    }
    if (made >= 0) {
        // Whoever may save the list may save its stamp, whatever the umask of the one who made it:
        // the stamp takes the list's group and rights.
        struct stat listStatus {};
        if (::stat(QFile::encodeName(listPath).constData(), &listStatus) == 0) {
            [[maybe_unused]] const int grouped = ::fchown(made, uid_t(-1), listStatus.st_gid);
            ::fchmod(made, (listStatus.st_mode & 0666) | 0600);
        }
        ::close(made);
    }
    return SaveComb2ListStamp(listPath, stamp);
}
