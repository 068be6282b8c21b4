/*
 * Ties the stages of a system file together. Opening reads the file in chunks, takes the member
 * out of the ZIP, deciphers it, strips the padding and parses the text. Saving checks the system,
 * then formats, pads, enciphers and zips it, and writes the result through SaveFileWith. Each
 * stage stops at its first failure and passes its French message up unchanged. The key reaches
 * both paths through CheckedKey.
 */
#include "grids/SystemeFile.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/SettingsTexts.h"
#include "grids/SystemeArchive.h"
#include "grids/SystemeCipher.h"
#include "grids/SystemeTexts.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

namespace SystemeFile {

OutcomeOf<QByteArray> CheckedKey(const QString& text) {
    // The limits count UTF-8 bytes, not characters: 30 accented letters of two bytes each make 60
    // bytes, which is refused.
    const QByteArray key = text.toUtf8();
    if (key.size() < SystemeCipher::MinKeyBytes || key.size() > SystemeCipher::MaxKeyBytes)
        return OutcomeOf<QByteArray>::Failure(Tr(SystemeTexts::SyrBadKey).arg(Tr(SystemeTexts::KeySetting)));
    return key;
}

OutcomeOf<QByteArray> KeyFromSettings(const Settings& settings) {
    const std::optional<QString> value =
        settings.Lookup(Tr(SettingsTexts::GeneralSection), Tr(SystemeTexts::KeySetting));
    // Only an absent setting falls back to the default; a present but empty value is kept and then
    // refused as zero bytes.
    return CheckedKey(value ? *value : Tr(SystemeTexts::DefaultKey));
}

OutcomeOf<Systeme> Decode(const QByteArray& archive, const QString& path, const QByteArray& key) {
    const QString fileName = QFileInfo(path).fileName();
    const OutcomeOf<QByteArray> member =
        SystemeArchive::ReadMember(archive, SystemeArchive::MemberName(path), MaxMemberSize, fileName);
    if (!member) return OutcomeOf<Systeme>::Failure(member.message());
    // Checked before deciphering, so an empty or misaligned member gets the decipher message
    // rather than the cipher's length error.
    if (member.value().isEmpty() || member.value().size() % SystemeCipher::BlockSize != 0)
        return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SyrCannotDecipher).arg(fileName));
    const OutcomeOf<QByteArray> padded = SystemeCipher::Decipher(key, member.value());
    if (!padded) return OutcomeOf<Systeme>::Failure(padded.message());
    const std::optional<QByteArray> text = SystemeCipher::Unpad(padded.value());
    // ECB reports no error for a wrong key, so bad padding is where a wrong key or damaged bytes
    // first show.
    if (!text) return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SyrCannotDecipher).arg(fileName));
    return ParseSystemeText(*text, fileName);
}

OutcomeOf<Systeme> Open(const QString& path, const QByteArray& key, ZipProgressEvents& events) {
    const QString fileName = QFileInfo(path).fileName();
    OutcomeOf<std::unique_ptr<QFile>> opened =
        OpenSavedFile(path, {fileName, Tr(SystemeTexts::SyrCannotOpen), Tr(SystemeTexts::SyrTooLarge).arg(fileName)});
    if (!opened) return OutcomeOf<Systeme>::Failure(opened.message());
    QFile& file = *opened.value();
    // The size is checked before reading; a file that grows after this check is still caught once
    // it has been read.
    if (file.size() > MaxFileSize) return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SyrTooLarge).arg(fileName));
    ArchiveBatch batch(events, file.size());
    // The read limit is one byte past the bound, so an oversized file shows up as a result longer
    // than MaxFileSize.
    const QByteArray archive = ReadInChunks(file, MaxFileSize + 1, batch);
    if (archive.size() > MaxFileSize) return OutcomeOf<Systeme>::Failure(Tr(SystemeTexts::SyrTooLarge).arg(fileName));
    return Decode(archive, path, key);
}

OutcomeOf<QByteArray> Encode(const Systeme& systeme, const QString& path, const QByteArray& key,
                             const QDateTime& time) {
    const QString fileName = QFileInfo(path).fileName();
    // An unsound system is refused before any bytes are produced; its reason follows the prefix
    // naming the file.
    const QString problem = SystemeProblem(systeme);
    if (!problem.isEmpty())
        return OutcomeOf<QByteArray>::Failure(Tr(SystemeTexts::SyrInvalidPrefix).arg(fileName) + problem);
    const OutcomeOf<QByteArray> enciphered = SystemeCipher::Encipher(key, SystemeCipher::Pad(FormatSystemeText(systeme)));
    if (!enciphered) return enciphered;
    return SystemeArchive::Build(SystemeArchive::MemberName(path), enciphered.value(), time, fileName);
}

Outcome Save(const QString& path, const Systeme& systeme, const QByteArray& key, const QDateTime& time,
             ZipProgressEvents& events) {
    const OutcomeOf<QByteArray> archive = Encode(systeme, path, key, time);
    if (!archive) return archive.status();
    // Progress is measured against the archive's size, because the archive bytes are what gets
    // written.
    ArchiveBatch batch(events, archive.value().size());
    // The writer is passed as a callback that captures `archive` and `batch` by reference; both
    // live until SaveFileWith returns.
    return SaveFileWith(path, Tr(SystemeTexts::SyrCannotSave).arg(QFileInfo(path).fileName()),
                        [&](QIODevice& file) { return WriteInChunks(file, archive.value(), batch); });
}

}  // namespace SystemeFile
