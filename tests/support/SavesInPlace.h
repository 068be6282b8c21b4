#pragma once

#include "ChildProcess.h"
#include "People.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// In a child process, as `person`: the body stopped by an alarm if it has not ended long after
// the bound of a turn, so that a wait without end fails the test instead of hanging it.
inline std::optional<QByteArray> BoundedAs(const Person& person, const std::function<QByteArray()>& body) {
    return InChild(
        [&person] {
            ::alarm(unsigned(TurnWaitMs / 1000 * 5));
            return Become(person);
        },
        body);
}

// The user's own file in a folder he may not write in: saved in place, its copy kept with his notes.
struct OwnFileInPlace {
    QTemporaryDir dir;
    QString folder;
    QString path;
    QByteArray old;

    explicit OwnFileInPlace(const Person& person, const char* name = "grilles.grl") {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        folder = dir.filePath(QStringLiteral("ferme"));
        path = folder + QLatin1Char('/') + QLatin1String(name);
        for (int i = 0; i < 3000; ++i) old += QByteArray::number(i).rightJustified(8, 'o') + "\r\n";
        QDir().mkpath(folder);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(old);
        file.close();
        if (geteuid() == 0) {
            [[maybe_unused]] const int folderGiven =
                ::chown(QFile::encodeName(folder).constData(), person.uid, person.gid);
            [[maybe_unused]] const int fileGiven = ::chown(QFile::encodeName(path).constData(), person.uid, person.gid);
        }
        ::chmod(QFile::encodeName(folder).constData(), 0555);
    }
    ~OwnFileInPlace() { ::chmod(QFile::encodeName(folder).constData(), 0755); }
    OwnFileInPlace(const OwnFileInPlace&) = delete;
    OwnFileInPlace& operator=(const OwnFileInPlace&) = delete;
};

// The saves a start's notice names, a line each: its one sentence, or the lines after the count.
inline QByteArray NoticeLines(const std::vector<InterruptedSave>& found) {
    const DialogMessage told = InterruptedSavesMessage(found);
    return (told.Content.isEmpty() ? told.Instruction : told.Content).toUtf8();
}

// A start of `person` (the temporary folder of its own), once its box is closed: what it told.
inline std::optional<QByteArray> StartAs(const Person& person, const QStringList& lookedIn = {}) {
    return BoundedAs(person, [&] {
        QTemporaryDir temp;
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const std::vector<InterruptedSave> found = FindInterruptedSaves({}, lookedIn);
        ForgetInterruptedSaves(found);
        return NoticeLines(found);
    });
}

// Ends a save of a child process while it writes its file in place.
inline void KillWhileWriting(InPlaceStep step) {
    if (step == InPlaceStep::Writing) ::raise(SIGKILL);
}

// The copy of its old bytes that `person`'s next start names, once his save of his own file `path`,
// in `folder` closed to him, is killed while it writes in place (`save`, run in a child as him);
// empty, with what went otherwise in `Failure`.
struct CopyOfACutSave {
    QString Copy;
    QString Failure;
};

inline CopyOfACutSave CopyNamedAfterACutSave(const Person& person, const QString& folder, const QString& path,
                                             const std::function<QByteArray()>& save) {
    const QByteArray folderName = QFile::encodeName(folder), pathName = QFile::encodeName(path);
    if (geteuid() == 0 && (::chown(folderName.constData(), person.uid, person.gid) != 0 ||
                           ::chown(pathName.constData(), person.uid, person.gid) != 0))
        return {{}, QStringLiteral("chown refused")};
    if (::chmod(folderName.constData(), 0555) != 0) return {{}, QStringLiteral("chmod refused")};
    const ChildEnd cut = RunInChild(
        [&] {
            WatchInPlaceSteps(KillWhileWriting);
            return Become(person);
        },
        save);
    ::chmod(folderName.constData(), 0755);
    if (cut.Signal != SIGKILL) return {{}, QStringLiteral("the save was not cut: ") + QString::fromUtf8(cut.Output)};
    const QString told = QString::fromUtf8(StartAs(person).value_or("-"));
    const QString opening = QString::fromUtf8(
                                "L'enregistrement du fichier « %1 » a été interrompu : son contenu précédent est "
                                "conservé dans « ")
                                .arg(path);
    if (!told.startsWith(opening)) return {{}, QStringLiteral("the start told: ") + told};
    return {told.mid(opening.size()).chopped(3), {}};
}
