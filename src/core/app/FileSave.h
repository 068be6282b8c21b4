#pragma once

#include "app/DialogMessage.h"
#include "app/Outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QFileDevice;
class QIODevice;

// The one way the program writes a file. It decides once, before a byte is written, which way
// the target takes, and either way a save is whole or told, two saves of one file never mix, and
// a crash leaves the old bytes, the new ones, or a copy of the old ones that the next start names.
//
// Replaced: the bytes go to a temporary file beside the target, which is flushed, checked for
// errors and synced before it replaces the target; on any failure the temporary file is removed
// and the target keeps every byte it had. The temporary file has a short hidden name of its own,
// not the target's name lengthened: any name the folder accepts can be saved, and saved over. It
// is ours alone (0600) while it is written, through the descriptor that made it, whatever the
// user's umask, and locked until it has taken its place: one that a crash left unlocked is removed
// by the next save in its folder.
//
// A symbolic link is followed: the file it names is replaced and the link stays. A target that
// is not a regular file (a named pipe, a device, a socket) is refused and left as it is. The file
// written keeps the owner, group, mode, access list and user's attributes (`user.*`) of the file
// it replaces, the mode and access list given last; a new one gets the user's usual mode.
//
// Whoever could use the old file still can. Written in place: where the user may not give the new
// file the old one's owner, group or attributes (another user's file, a group he is not in), or
// where the folder takes no new file (a folder he may not write in, a disk with no free inode),
// the file itself is written, its owner, group, mode, attributes and links kept. It is locked
// (the program's readers wait their turn, a few seconds at most: see FileTurn.h), its old bytes
// copied and synced, beside it where its folder takes a file, else in the folder of kept copies
// (KeptCopiesFolders), a note there written first naming the copy and the file. Before its first
// new byte, the file itself says that it is being written, names the copy and holds the hash of
// its old bytes (a user's attribute, which only who may write the file can put and which a new
// file never carries); once all the new bytes are written it also holds their hash, and once they
// are synced the attribute goes, before anything else. Until then every reader of the file,
// whoever he is, is told that a save of it was cut short and where its old bytes are, rather than
// read what the cut left (CutSaveRefusal); a file holding whole the old bytes or the new ones, as
// their hashes tell, is read. The new bytes are streamed over the old ones, the room for each
// piece reserved first where the disk can, the file shortened and synced; only then do the copy
// and the note go. On a failure the old bytes and size come back from the copy and the message
// says the old file is kept; where they cannot, it names the copy, and the file keeps saying it was
// cut. A file the user may write but not read is refused, unchanged: its old bytes could not be
// kept. A new file in a folder that takes none is refused, the message naming the folder. On a
// disk that keeps no user's attributes, only the saver is told, at his next start, of a save of his
// cut short; his note holds the same hashes.
//
// A copy left by a save cut short goes only on evidence tied to its own file, told from any other
// by its device, inode and birth time, or where the disk keeps none the inode's generation (the
// copy's name and the note carry them; a memory disk, which never gives an inode twice, needs
// neither). Two removers and no other: a whole save of that very file, which removes the copies
// whose name carries its identity (those beside it, those of the saver's own notes of it); its
// maker's next start, when the file its note recorded, that same file, holds the bytes of one of
// the note's hashes (only the maker writes his note). A save in place makes the file itself whole;
// a save by replacement makes only its name whole: the file it replaced is saved whole only once no
// name of it is left (another name, a link or a backup made of links, keeps it alive and cut, its
// readers still sent to its copy). A reader removes nothing;
// a hash, a word or its absence, a path never decides a removal, and where a file's identity
// cannot be had nothing rests on it. Where that evidence is missing the copy stays, and its maker's
// next start says once what was seen of its file: still cut, saved since, replaced or moved,
// removed, or not known.
//
// `failure` is the saver's own sentence without its end, e.g. "Impossible d'enregistrer les
// grilles dans le fichier « x.grl »"; the message adds why, and "Le fichier précédent est
// conservé." when there was one: "… : plus de place sur le disque. Le fichier précédent est conservé."
Outcome SaveFileBytes(const QString& path, const QByteArray& bytes, const QString& failure);
// The same where `write` puts the bytes on the device (in pieces, with progress...); it returns
// false when the device took fewer than it was given. Each piece goes on to the file: the whole
// is never held.
Outcome SaveFileWith(const QString& path, const QString& failure, const std::function<bool(QIODevice&)>& write);

// A file or folder already written under another name beside the place it is meant for.
struct WrittenBeside {
    QString Written;
    QString Place;
    // The sentence of a failure to put this one in place; empty: the folder's.
    QString Failure = {};
};
// Renames a file or folder: true when done, else false with errno set. The system's rename unless
// a test makes one fail.
using RenameFn = std::function<bool(const QString& from, const QString& to)>;

// Writes a set of files as one: `write` fills a new empty folder beside `folder` and says whether
// all went well (its failure is returned as it is). Only then does that folder take the place of
// `folder` (made when missing), together with the files `alongside`, all or none: each old one
// first steps aside under a hidden name and is removed only once every new one is in; when one
// cannot take its place, every old one comes back. On any failure the new folder and the files
// alongside are removed, and `folder` and the files keep every byte they had. Nothing old is ever
// removed: an old one that cannot come back (the disk turned read-only) stays under its hidden
// name beside its place, and the message says the whole is left incomplete and names each one.
Outcome ReplaceFolderWith(const QString& folder, const QString& failure,
                          const std::function<Outcome(const QString& fresh)>& write,
                          const std::vector<WrittenBeside>& alongside = {}, const RenameFn& rename = {});

// Why the device failed, in French, from the error the system gave it; `lastError`, the error
// number left by the failed call, serves when the device kept no reason.
QString SaveReasonOf(const QFileDevice& file, int lastError = 0);
// The reason a save failed for the error number of the system (ENOSPC, EACCES...), in French.
QString SaveReason(int errorNumber);
// Why a new file could not be made in `folder`, for the error number of the system: the folder
// named when the user may not write in it.
QString NewFileReason(const QString& folder, int error);
// The message of a failed save: the saver's sentence, the reason and, when the saver found a
// file there (`hadFile`), that it is kept.
QString SaveFailureMessage(const QString& failure, const QString& reason, bool hadFile);
// Whether a save to `path` finds a regular file there to replace (links followed).
bool SaveFindsFile(const QString& path);
// Why a file could not be written at `path` by a writer that opens it itself (a PDF printer), as
// far as its place tells: a missing folder, a folder in its place, a refused access, a folder
// that takes no new file when none is there... Empty when nothing there forbids it (a file the
// user may write, whatever its folder).
QString WriteRefusal(const QString& path);

// The folders where a save in place keeps its notes, and the copies of old bytes whose file's
// folder takes no new file: the user's cache folder, else the temporary folder.
QStringList KeptCopiesFolders();

// A save in place cut short: its note (empty for one found on a file of the folders looked in,
// which may be another user's save), its file and the copy of the file's old bytes, which the user
// may want back (empty when that copy is gone, or out of the user's reach), and what was seen of
// the file since.
struct InterruptedSave {
    enum class Seen {
        Cut,         // it still says its save was cut
        Unknown,     // nothing tells whether it was saved since (no word on its disk, or no identity)
        SavedSince,  // that very file was saved whole since, with other bytes
        Replaced,    // another file stands at its path: it was replaced, or moved
        Gone,        // nothing stands at its path: moved, removed, or its disk gone
    };
    QString Note;
    QString File;
    QString Copy;
    Seen What = Seen::Cut;
    bool CopyOutOfReach = false;  // a copy may stand where the user cannot see
};
// The saves cut short whose files are not whole again, with or without their copies: the user's
// own, from the notes in the folders of kept copies or in `moreFolders` that no running save holds
// and that were not told yet, and anyone's, on the files of `lookedIn` that still say so (a file
// of them that a note recorded elsewhere, moved or carried by a tool, is that note's line). What
// the user's own saves left is removed where it no longer serves: a copy cut short (its file never
// touched) and its note, a copy whose very file holds whole again the bytes of one of its note's
// hashes and its note, a note whose copy is gone once it is told or its file no longer says it
// was cut.
std::vector<InterruptedSave> FindInterruptedSaves(const QStringList& moreFolders = {},
                                                  const QStringList& lookedIn = {});
// The notice naming each of them: one save in a sentence; several, how many, then each, by
// folder and name as the user orders words (French where he has no language). Empty when there is
// none.
DialogMessage InterruptedSavesMessage(const std::vector<InterruptedSave>& saves);
// Once told, their notes say so: they are not told again from them. The copies stay until their
// files are seen whole again.
void ForgetInterruptedSaves(const std::vector<InterruptedSave>& saves);
// Why the file open at `fd` (at `path`) is not to be read, when a save of it was cut short: the
// reason a reader gives, naming the copy of its old bytes its word names, at that name or beside
// the file (a folder moved or copied whole): only one holding the bytes of the word's old hash, or,
// where the reader may not read it, one whose name carries the file's identity; a copy that may
// stand where he cannot see is said out of his reach. Empty when it is whole (no save of it was
// cut, or it holds whole again its bytes from before or after that save, as their hashes tell:
// then the file's word of it goes, where the reader may write the file; its copy stays for its
// removers). Asked while the file's turn is ours.
QString CutSaveRefusal(int fd, const QString& path);
// The name of the file a copy of old bytes kept by a save cut short was made of, as the copy's own
// name carries it (only its end where the whole would not fit a name): an opener reads the copy as
// that kind of file. Empty for any other file, and for a copy made by an earlier version.
QString CopyMadeOf(const QString& path);
// Removes from `folder` the files saves by replacement cut short left there.
void RemoveSaveLeftovers(const QString& folder);

// The points of a save in place a test may stop the program at: its note made and not yet held,
// the copy's bytes written and not yet synced nor noted whole, the file saying it is being
// written, the room reserved, the first piece written, every piece written (and their hash on the
// file), the file shortened to its new size, the new bytes synced, the file no longer saying it is
// being written, the copy removed (its note not yet).
enum class InPlaceStep {
    NoteMade,
    Copied,
    Marked,
    Reserved,
    Writing,
    Written,
    Shortened,
    Synced,
    Unmarked,
    CopyRemoved
};
// Calls `watch` at each of them; nullptr: none.
void WatchInPlaceSteps(void (*watch)(InPlaceStep));
