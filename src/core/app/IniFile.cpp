/*
 * Keeps an INI file as its list of raw lines, so a rewrite changes only the value touched and
 * keeps comments, spacing, blank lines, line endings, BOM and encoding. Read (through
 * ReadSavedFileIfAny) and ReadBytes fill the lines through Parse. BuildIndex then maps each
 * section's case-folded name to its header line, its end and its first line for each key; every
 * lookup uses that index. SetString edits the lines in memory and rebuilds the index, and Save
 * serialises them and writes through SaveFileBytes. WriteString does both on a copy, and Save
 * refuses while nothing has been read.
 */
#include "app/IniFile.h"

#include "app/FileSave.h"
#include "app/FileTurn.h"
#include "app/SettingsTexts.h"

#include <algorithm>
#include <limits>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

// The error pointer may be null; the message is dropped then.
void SetError(QString* error, const QString& message) {
    if (error) *error = message;
}

bool HasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

// Section name of a header line, or nullopt when the line is not a header.
std::optional<QString> HeaderName(const QString& text) {
    // For example, "  [ Réglages ] ; note" gives "Réglages": text after the "]" is ignored, and a
    // "[" with no "]" is no header.
    const QString t = text.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QString& text) { return text.trimmed().startsWith(u';'); }

// Key of a "key=value" line, or an empty text.
QString KeyOf(const QString& text) {
    // A line starting with "=" has no key (eq is 0); " a = b" gives "a".
    if (IsComment(text)) return {};
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0) return {};
    return text.left(eq).trimmed();
}

// Section and key names match case-insensitively through full case folding.
QString Folded(const QString& name) { return name.toCaseFolded(); }

const QByteArray kBom("\xEF\xBB\xBF");

}  // namespace

// LineEnd::None writes nothing, so a last line without an ending stays without one.
QByteArrayView IniFile::EndBytes(LineEnd end) {
    switch (end) {
    case LineEnd::CrLf: return "\r\n";
    case LineEnd::Lf: return "\n";
    case LineEnd::Cr: return "\r";
    case LineEnd::None: break;
    }
    return {};
}

// The object comes back even when reading failed; it is then not loaded, so Save refuses it until
// a Read succeeds.
IniFile IniFile::Load(const QString& path, QString* error) {
    IniFile ini(path);
    ini.Read(error);
    return ini;
}

// The defaults (UTF-8, CRLF, no BOM) are what a file that does not exist yet is written with.
void IniFile::Clear() {
    m_lines.clear();
    m_sections.clear();
    m_encoding = TextEncoding::Utf8;
    m_newline = LineEnd::CrLf;
    m_bom = false;
    m_loaded = false;
}

bool IniFile::Read(QString* error) {
    Clear();
    // Read once no save of it is under way, as every file the program saves.
    const OutcomeOf<std::optional<QByteArray>> data = ReadSavedFileIfAny(
        m_path, kMaxFileSize, {m_path, Tr(SettingsTexts::ErrReadFile), Tr(SettingsTexts::ErrFileTooLarge).arg(m_path)});
    if (!data) {
        SetError(error, data.message());
        return false;
    }
    // A missing file is an empty loaded file, so a later Save creates it.
    if (!data.value()) {
        m_loaded = true;
        return true;
    }
    return ReadBytes(*data.value(), error);
}

bool IniFile::ReadBytes(const QByteArray& data, QString* error) {
    Clear();
    if (data.size() > kMaxFileSize) {
        SetError(error, Tr(SettingsTexts::ErrFileTooLarge).arg(m_path));
        return false;
    }
    // A UTF-16 BOM or any NUL byte is refused; the object stays cleared and unloaded.
    if (data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
        SetError(error, Tr(SettingsTexts::ErrUtf16).arg(m_path));
        return false;
    }
    if (data.contains('\0')) {
        SetError(error, Tr(SettingsTexts::ErrBinary).arg(m_path));
        return false;
    }
    Parse(data);
    m_loaded = true;
    return true;
}

// Lines end at CR, LF or CRLF. The file's newline is the first ending met, or CRLF when there is
// none. A final ending adds no empty line. Consecutive empty lines with the same ending become one
// Line whose Repeat counts them: "a\r\n\r\n\r\nb" gives "a", one empty line repeated twice, and
// "b".
void IniFile::Parse(const QByteArray& data) {
    m_bom = data.startsWith(kBom);
    // A BOM says UTF-8; a byte that is not UTF-8 after it still makes the file Windows-1252, but the
    // BOM never becomes part of the first line's text.
    m_encoding = IsValidUtf8(m_bom ? data.mid(3) : data) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    bool newlineKnown = false;
    qsizetype start = 0;
    const qsizetype size = data.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && data[end] != '\n' && data[end] != '\r') ++end;
        Line line;
        if (end > start) line.Bytes = data.mid(start, end - start);
        if (end < size) {
            // "\r\n" is one ending, while "\n\r" is two.
            const bool crlf = data[end] == '\r' && end + 1 < size && data[end + 1] == '\n';
            line.Ending = crlf ? LineEnd::CrLf : data[end] == '\n' ? LineEnd::Lf : LineEnd::Cr;
            start = end + (crlf ? 2 : 1);
            if (!newlineKnown) {
                m_newline = line.Ending;
                newlineKnown = true;
            }
        } else {
            start = size;
        }
        const bool first = m_lines.empty();
        if (line.Bytes.isEmpty() && !first && m_lines.back().Bytes.isEmpty() && m_lines.back().Ending == line.Ending &&
            m_lines.back().Repeat < std::numeric_limits<int>::max()) {
            ++m_lines.back().Repeat;
            continue;
        }
        // The BOM's three bytes are cut from the first line's text only; they stay in its Bytes,
        // so Serialise writes them back.
        if (!line.Bytes.isEmpty()) line.Text = DecodeText(first && m_bom ? line.Bytes.mid(3) : line.Bytes, m_encoding);
        m_lines.push_back(std::move(line));
    }
    BuildIndex();
}

// Lines before the first header belong to no section. A repeated header ends the section before
// it, but only the first header of a name is indexed, and the keys under a later one are ignored.
// A repeated key keeps its first line. End is the index of the next header of any kind, or the
// line count.
void IniFile::BuildIndex() {
    m_sections.clear();
    SectionIndex* current = nullptr;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const QString& text = m_lines[i].Text;
        if (const auto name = HeaderName(text)) {
            if (current) current->End = static_cast<int>(i);
            current = nullptr;
            const QString folded = Folded(*name);
            if (!m_sections.contains(folded)) {
                current = &m_sections[folded];
                current->Header = static_cast<int>(i);
            }
            continue;
        }
        if (!current) continue;
        const QString key = KeyOf(text);
        if (!key.isEmpty() && !current->Keys.contains(Folded(key))) current->Keys.insert(Folded(key), static_cast<int>(i));
    }
    if (current) current->End = static_cast<int>(m_lines.size());
}

int IniFile::FindSection(const QString& section) const {
    const auto it = m_sections.constFind(Folded(section));
    return it == m_sections.cend() ? -1 : it->Header;
}

// `header` must be an indexed header line as FindSection returns it; the name is read again from
// that line's text.
int IniFile::SectionEnd(int header) const {
    const auto name = HeaderName(m_lines[static_cast<size_t>(header)].Text);
    const auto it = m_sections.constFind(Folded(*name));
    return it->End;
}

int IniFile::FindKey(int header, const QString& key) const {
    const auto it = m_sections.constFind(Folded(*HeaderName(m_lines[static_cast<size_t>(header)].Text)));
    if (it == m_sections.cend()) return -1;
    return it->Keys.value(Folded(key), -1);
}

std::optional<QString> IniFile::Lookup(const QString& section, const QString& key) const {
    const int header = FindSection(section);
    if (header < 0) return std::nullopt;
    const int line = FindKey(header, key);
    if (line < 0) return std::nullopt;
    const QString& text = m_lines[line].Text;
    // The value is everything after the first "=", untrimmed: "a = b " gives " b ".
    return text.mid(text.indexOf(u'=') + 1);
}

QString IniFile::ReadString(const QString& section, const QString& key) const {
    // A missing key and an empty value both give "".
    return Lookup(section, key).value_or(QString());
}

// Whole "key=value" lines as written, in file order, duplicates included, from the first header of
// the section to the next header.
QStringList IniFile::ReadSection(const QString& section) const {
    QStringList result;
    const int header = FindSection(section);
    if (header < 0) return result;
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (!KeyOf(m_lines[i].Text).isEmpty()) result.append(m_lines[i].Text);
    }
    return result;
}

bool IniFile::HasSection(const QString& section) const { return FindSection(section) >= 0; }

bool IniFile::SetString(const QString& section, const QString& key, const QString& value, QString* error) {
    // Every check comes before any edit, so a refused call changes nothing. The rules keep a
    // written line reading back as the same section and key: no "]" in the section, and no "=",
    // leading ";" or "[" in the key.
    if (section.isEmpty() || section != section.trimmed() || section.contains(u']') || HasLineBreak(section)) {
        SetError(error, Tr(SettingsTexts::ErrBadSection).arg(section));
        return false;
    }
    if (key.isEmpty() || key != key.trimmed() || key.contains(u'=') || key.startsWith(u';') ||
        key.startsWith(u'[') || HasLineBreak(key)) {
        SetError(error, Tr(SettingsTexts::ErrBadKey).arg(key));
        return false;
    }
    if (HasLineBreak(value)) {
        SetError(error, Tr(SettingsTexts::ErrLineBreak).arg(key));
        return false;
    }
    QByteArray encodedValue;
    QByteArray encodedKey;
    QByteArray encodedHeader;
    // Encoded in the file's own encoding; if EncodeText reports a failure, nothing is written.
    if (!EncodeText(value, m_encoding, &encodedValue) || !EncodeText(key, m_encoding, &encodedKey) ||
        !EncodeText(QStringLiteral("[%1]").arg(section), m_encoding, &encodedHeader)) {
        SetError(error, Tr(SettingsTexts::ErrEncoding).arg(key));
        return false;
    }

    const int header = FindSection(section);
    if (header >= 0) {
        const int existing = FindKey(header, key);
        if (existing >= 0) {
            // Keep the key's own spelling and spacing; only the value changes.
            Line& line = m_lines[existing];
            // The key's spelling and any space before "=" stay: setting "12" on "Taille = 10"
            // gives "Taille =12".
            line.Bytes = line.Bytes.left(line.Bytes.indexOf('=') + 1) + encodedValue;
            line.Text = line.Text.left(line.Text.indexOf(u'=') + 1) + value;
            return true;
        }
        // After the section's last non-blank line, so that a blank line before the next section stays.
        int insertAt = header + 1;
        const int end = SectionEnd(header);
        for (int i = header + 1; i < end; ++i) {
            if (!m_lines[i].Text.trimmed().isEmpty()) insertAt = i + 1;
        }
        Line line{encodedKey + '=' + encodedValue, m_newline, key + u'=' + value};
        // When the file ended without a newline, the old last line takes the file's newline and
        // the new line takes none, so the file still ends as it did.
        if (insertAt == static_cast<int>(m_lines.size()) && m_lines[insertAt - 1].Ending == LineEnd::None) {
            m_lines[insertAt - 1].Ending = m_newline;
            line.Ending = LineEnd::None;
        }
        m_lines.insert(m_lines.begin() + insertAt, std::move(line));
        // Every index after insertAt has shifted by one.
        BuildIndex();
        return true;
    }
    // A new section goes at the end of the file, with the same care for a missing final newline.
    const bool keepNoFinalEnding = !m_lines.empty() && m_lines.back().Ending == LineEnd::None;
    if (keepNoFinalEnding) m_lines.back().Ending = m_newline;
    m_lines.push_back(Line{encodedHeader, m_newline, QStringLiteral("[%1]").arg(section)});
    m_lines.push_back(Line{encodedKey + '=' + encodedValue, keepNoFinalEnding ? LineEnd::None : m_newline,
                           key + u'=' + value});
    BuildIndex();
    return true;
}

QByteArray IniFile::Serialise() const {
    QByteArray data;
    qsizetype size = 0;
    for (const Line& line : m_lines) size += line.Bytes.size() + EndBytes(line.Ending).size() * line.Repeat;
    data.reserve(size);
    for (const Line& line : m_lines) {
        data.append(line.Bytes);
        for (int i = 0; i < line.Repeat; ++i) data.append(EndBytes(line.Ending));
    }
    // A UTF-8 file is written back byte for byte.
    if (m_encoding != TextEncoding::Windows1252) return data;
    // Parse would read these bytes as UTF-8 next time only if they hold a high byte and are valid
    // UTF-8; the BOM is skipped for that test.
    const QByteArray body = m_bom ? data.mid(3) : data;
    const bool hasHighByte = std::any_of(body.cbegin(), body.cend(), [](char c) { return (c & 0x80) != 0; });
    if (!hasHighByte || !IsValidUtf8(body)) return data;
    // These bytes would now read as UTF-8 and change the meaning of the other values: write the
    // texts themselves as UTF-8, marked as such.
    QByteArray utf8 = kBom;
    utf8.reserve(size + 3);
    for (const Line& line : m_lines) {
        utf8.append(line.Text.toUtf8());
        for (int i = 0; i < line.Repeat; ++i) utf8.append(EndBytes(line.Ending));
    }
    return utf8;
}

bool IniFile::Save(QString* error) const {
    if (!m_loaded) {
        SetError(error, Tr(SettingsTexts::ErrNotRead).arg(m_path));
        return false;
    }
    const QByteArray data = Serialise();
    // The bound Read applies, so a saved file can always be read back.
    if (data.size() > kMaxFileSize) {
        SetError(error, TooLargeToSave());
        return false;
    }
    // A file or a disk that may not be written is refused by the save itself, in the words every
    // saver uses.
    const Outcome saved = SaveFileBytes(m_path, data, Tr(SettingsTexts::ErrSaveFile).arg(m_path));
    if (!saved) SetError(error, saved.message());
    return saved.ok();
}

// The same size test as Save, without writing anything.
bool IniFile::FitsReader(QString* error) const {
    if (Serialise().size() <= kMaxFileSize) return true;
    SetError(error, TooLargeToSave());
    return false;
}

QString IniFile::TooLargeToSave() const {
    return SaveFailureMessage(Tr(SettingsTexts::ErrSaveFile).arg(m_path), Tr(SettingsTexts::ErrWouldBeTooLarge),
                              SaveFindsFile(m_path));
}

// Reads first if nothing was loaded. The edit and the save go through a copy, so a refused value
// or a failed save leaves this object as it was.
bool IniFile::WriteString(const QString& section, const QString& key, const QString& value, QString* error) {
    if (!m_loaded && !Read(error)) return false;
    IniFile edited = *this;
    if (!edited.SetString(section, key, value, error) || !edited.Save(error)) return false;
    *this = std::move(edited);
    return true;
}
