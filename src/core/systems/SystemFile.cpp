/*
 * Reads and writes system files. Saving formats a system as text, pads it, enciphers it with a key
 * and stores the result as the one member of an archive; opening runs the same path backwards.
 * Keys come from the settings, or from a default text, and are checked by their length in UTF-8
 * bytes. Open bounds the file's size before Decode sees it, and Save replaces the file on disk
 * only once the whole archive is written. Each step returns an outcome whose failure message names
 * the file.
 */
#include "systems/SystemFile.h"

#include "app/SettingsTexts.h"
#include "systems/SystemArchive.h"
#include "systems/SystemCipher.h"
#include "systems/SystemTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

}  // namespace

namespace SystemFile {

// The bounds apply to the UTF-8 byte count, not to the number of characters: each accented letter
// counts as two bytes.
OutcomeOf<QByteArray> CheckedKey(const QString& text) {
    const QByteArray key = text.toUtf8();
    if (key.size() < SystemCipher::MinKeyBytes || key.size() > SystemCipher::MaxKeyBytes)
        return OutcomeOf<QByteArray>::Failure(Tr(SystemTexts::SyrBadKey).arg(Tr(SystemTexts::KeySetting)));
    return key;
}

// When the general section has no such key, the default key text is checked instead. Either way
// the value goes through the same length check.
OutcomeOf<QByteArray> KeyFromSettings(const Settings& settings) {
    const std::optional<QString> value =
        settings.Lookup(Tr(SettingsTexts::GeneralSection), Tr(SystemTexts::KeySetting));
    return CheckedKey(value ? *value : Tr(SystemTexts::DefaultKey));
}

// The member is read with its own size limit. Its length must be a non-zero multiple of the
// cipher's block size before it is deciphered. A padding that fails to check out gives the same
// "cannot decipher" message as a bad length.
OutcomeOf<Systeme> Decode(const QByteArray& archive, const QString& path, const QByteArray& key) {
    const QString fileName = QFileInfo(path).fileName();
    const OutcomeOf<QByteArray> member =
        SystemArchive::ReadMember(archive, SystemArchive::MemberName(path), MaxMemberSize, fileName);
    if (!member) return OutcomeOf<Systeme>::Failure(member.message());
    if (member.value().isEmpty() || member.value().size() % SystemCipher::BlockSize != 0)
        return OutcomeOf<Systeme>::Failure(Tr(SystemTexts::SyrCannotDecipher).arg(fileName));
    const OutcomeOf<QByteArray> padded = SystemCipher::Decipher(key, member.value());
    if (!padded) return OutcomeOf<Systeme>::Failure(padded.message());
    const std::optional<QByteArray> text = SystemCipher::Unpad(padded.value());
    if (!text) return OutcomeOf<Systeme>::Failure(Tr(SystemTexts::SyrCannotDecipher).arg(fileName));
    return ParseSystemeText(*text, fileName);
}

// The size is checked before anything is read, so an oversized file is rejected without loading
// it.
OutcomeOf<Systeme> Open(const QString& path, const QByteArray& key) {
    const QString fileName = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return OutcomeOf<Systeme>::Failure(Tr(SystemTexts::SyrCannotOpen).arg(fileName));
    if (file.size() > MaxFileSize) return OutcomeOf<Systeme>::Failure(Tr(SystemTexts::SyrTooLarge).arg(fileName));
    // One byte beyond the limit is read so that a file grown since the size check still fails the
    // test below.
    const QByteArray archive = file.read(MaxFileSize + 1);
    if (archive.size() > MaxFileSize) return OutcomeOf<Systeme>::Failure(Tr(SystemTexts::SyrTooLarge).arg(fileName));
    return Decode(archive, path, key);
}

OutcomeOf<QByteArray> Encode(const Systeme& systeme, const QString& path, const QByteArray& key,
                             const QDateTime& time) {
    const QString fileName = QFileInfo(path).fileName();
    // An invalid system is never enciphered: its problem text follows the prefix that names the
    // file.
    const QString problem = SystemeProblem(systeme);
    if (!problem.isEmpty())
        return OutcomeOf<QByteArray>::Failure(Tr(SystemTexts::SyrInvalidPrefix).arg(fileName) + problem);
    // Order matters: the text is formatted, then padded to whole blocks, then enciphered.
    const OutcomeOf<QByteArray> enciphered = SystemCipher::Encipher(key, SystemCipher::Pad(FormatSystemeText(systeme)));
    if (!enciphered) return enciphered;
    return SystemArchive::Build(SystemArchive::MemberName(path), enciphered.value(), time, fileName);
}

Outcome Save(const QString& path, const Systeme& systeme, const QByteArray& key, const QDateTime& time) {
    const OutcomeOf<QByteArray> archive = Encode(systeme, path, key, time);
    if (!archive) return archive.status();
    // QSaveFile replaces the target only on commit, so a short write or a failed commit leaves the
    // previous file in place. Both report the same save error.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        if (file.write(archive.value()) == archive.value().size() && file.commit()) return Outcome::Ok();
    }
    return Outcome::Failure(Tr(SystemTexts::SyrCannotSave).arg(QFileInfo(path).fileName()));
}

}  // namespace SystemFile
