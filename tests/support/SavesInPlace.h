#pragma once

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
