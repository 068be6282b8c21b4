#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

// Turns on the files and folders that runs of the program share: a save takes its file alone, a
// reader shares it, so that no reader ever meets a file half saved. Every wait for a turn is
// bounded: a lock held for good by another program, a save stopped midway, never freezes the
// window; past the bound the file is said busy and nothing is changed. Those who wait are served
// in the order they came, whatever run or thread they are: the one that lets a turn go and asks
// again at once comes after them. A place in line orders who tries first and never forbids a
// try: the first in line who leaves a free turn untaken (a run stopped in its wait, a place set
// by one who only reads the file) is soon passed, and each tries once more when its bound is
// reached, whatever the line says, so that a turn free then is taken.

// How long a turn is waited for.
inline constexpr int TurnWaitMs = 3000;
// How long the place in line of one who waits counts at most: each leaves by TurnWaitMs, so one
// still there later is a run stopped in its wait, or no run at all.
inline constexpr int TurnPlaceLastsMs = TurnWaitMs;

// The turn of the file open at `fd`, shared or alone, taken now or not at all: true when taken,
// held until the descriptor is closed; else false with errno (EAGAIN: another holds it; another
// number: the disk keeps no locks). A lock of the open file itself, on every byte a file may
// hold: two descriptors of one process exclude each other as two processes do.
bool TryFileTurn(int fd, bool alone);
// The same, waited for in turn: false when it did not come within the bound (errno EWOULDBLOCK);
// true too where the disk keeps no locks, each going on alone.
bool TakeFileTurn(int fd, bool alone);

// Why a file whose turn did not come is neither read nor saved.
QString BusyReason();

// The turn of a folder whose files are saved together (a list and its stamp, a receipt read then
// saved again): alone for a save, shared for a reader, held while the object lives. A folder that
// cannot be opened or keeps no locks lets each go on alone.
class FolderTurn {
public:
    enum Kind { Save, Read };
    FolderTurn(const QString& folder, Kind kind);
    ~FolderTurn();
    FolderTurn(const FolderTurn&) = delete;
    FolderTurn& operator=(const FolderTurn&) = delete;

    // False when another held the folder past the bound.
    bool Taken() const { return m_taken; }

private:
    int m_fd = -1;
    bool m_taken = true;
};

// The texts of a reader of a file the program saves: the name it shows (in the refusal of what is
// no regular file), its sentence when the file is not read, with %1 the file and %2 why ("Impossible
// d'ouvrir le fichier de grilles « %1 » : %2."), and its sentence when the file is too large.
struct ReadTexts {
    QString ShownName;
    QString CannotOpen;
    QString TooLarge;
    // The file as CannotOpen names it, where not by ShownName (its whole path for its name).
    QString NamedInSentence = {};

    // The reader's sentence for `reason`.
    QString Refusal(const QString& reason) const;
};

// The one way the program opens a file it saves, to read it: a pipe or a device is refused
// without blocking, and the file is given open once its turn comes (never in the middle of a
// save), the turn held until it is closed. A file that cannot be opened gives the reader's
// sentence with the system's reason, a turn that does not come with BusyReason().
OutcomeOf<std::unique_ptr<QFile>> OpenSavedFile(const QString& path, const ReadTexts& texts);
// The same, read whole, at most `maxSize` bytes.
OutcomeOf<QByteArray> ReadSavedFile(const QString& path, qint64 maxSize, const ReadTexts& texts);
// The same where a missing file is no failure: nothing is read then.
OutcomeOf<std::optional<QByteArray>> ReadSavedFileIfAny(const QString& path, qint64 maxSize, const ReadTexts& texts);
