#include "app/IniFile.h"

#include "app/SettingsTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

void SetError(QString* error, const QString& message) {
    if (error) *error = message;
}

bool HasLineBreak(const QString& s) { return s.contains(u'\n') || s.contains(u'\r'); }

// Section name of a header line, or nullopt when the line is not a header.
std::optional<QString> HeaderName(const QString& text) {
    const QString t = text.trimmed();
    if (!t.startsWith(u'[')) return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    if (close < 0) return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

bool IsComment(const QString& text) { return text.trimmed().startsWith(u';'); }

// Key of a "key=value" line, or an empty text.
QString KeyOf(const QString& text) {
    if (IsComment(text)) return {};
    const qsizetype eq = text.indexOf(u'=');
    if (eq <= 0) return {};
    return text.left(eq).trimmed();
}

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

IniFile IniFile::Load(const QString& path, QString* error) {
    IniFile ini(path);
    ini.Read(error);
    return ini;
}

bool IniFile::Read(QString* error) {
    m_lines.clear();
    m_encoding = TextEncoding::Utf8;
    m_newline = "\r\n";
    m_loaded = false;
    QFile file(m_path);
    if (!file.exists()) {
        m_loaded = true;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        SetError(error, Tr(SettingsTexts::ErrReadFile).arg(m_path, file.errorString()));
        return false;
    }
    if (file.size() > kMaxFileSize) {
        SetError(error, Tr(SettingsTexts::ErrFileTooLarge).arg(m_path));
        return false;
    }
    const QByteArray data = file.read(kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError || data.size() > kMaxFileSize) {
        SetError(error, data.size() > kMaxFileSize ? Tr(SettingsTexts::ErrFileTooLarge).arg(m_path)
                                                   : Tr(SettingsTexts::ErrReadFile).arg(m_path, file.errorString()));
        return false;
    }
    Parse(data);
    m_loaded = true;
    return true;
}

void IniFile::Parse(const QByteArray& data) {
    m_encoding = IsValidUtf8(data) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    const qsizetype firstLf = data.indexOf('\n');
    if (firstLf >= 0) m_newline = firstLf > 0 && data[firstLf - 1] == '\r' ? "\r\n" : "\n";
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype lf = data.indexOf('\n', start);
        Line line;
        if (lf < 0) {
            line.Bytes = data.mid(start);
            start = data.size();
        } else {
            const bool crlf = lf > start && data[lf - 1] == '\r';
            line.Bytes = data.mid(start, lf - start - (crlf ? 1 : 0));
            line.Ending = crlf ? "\r\n" : "\n";
            start = lf + 1;
        }
        line.Text = DecodeText(line.Bytes, m_encoding);
        m_lines.push_back(std::move(line));
    }
}

int IniFile::FindSection(const QString& section) const {
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto name = HeaderName(m_lines[i].Text);
        if (name && SameName(*name, section)) return static_cast<int>(i);
    }
    return -1;
}

int IniFile::SectionEnd(int header) const {
    size_t i = static_cast<size_t>(header) + 1;
    while (i < m_lines.size() && !HeaderName(m_lines[i].Text)) ++i;
    return static_cast<int>(i);
}

int IniFile::FindKey(int header, const QString& key) const {
    const int end = SectionEnd(header);
    for (int i = header + 1; i < end; ++i) {
        if (SameName(KeyOf(m_lines[i].Text), key)) return i;
    }
    return -1;
}

std::optional<QString> IniFile::Lookup(const QString& section, const QString& key) const {
    const int header = FindSection(section);
    if (header < 0) return std::nullopt;
    const int line = FindKey(header, key);
    if (line < 0) return std::nullopt;
    const QString& text = m_lines[line].Text;
    return text.mid(text.indexOf(u'=') + 1);
}

QString IniFile::ReadString(const QString& section, const QString& key) const {
    return Lookup(section, key).value_or(QString());
}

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
            line.Bytes = line.Bytes.left(line.Bytes.indexOf('=') + 1) + encodedValue;
            line.Text = DecodeText(line.Bytes, m_encoding);
            return true;
        }
        // After the section's last non-blank line, so that a blank line before the next section stays.
        int insertAt = header + 1;
        const int end = SectionEnd(header);
        for (int i = header + 1; i < end; ++i) {
            if (!m_lines[i].Text.trimmed().isEmpty()) insertAt = i + 1;
        }
        Line line{encodedKey + '=' + encodedValue, m_newline, key + u'=' + value};
        if (insertAt == static_cast<int>(m_lines.size()) && m_lines[insertAt - 1].Ending.isEmpty()) {
            m_lines[insertAt - 1].Ending = m_newline;
            line.Ending.clear();
        }
        m_lines.insert(m_lines.begin() + insertAt, std::move(line));
        return true;
    }
    const bool keepNoFinalEnding = !m_lines.empty() && m_lines.back().Ending.isEmpty();
    if (keepNoFinalEnding) m_lines.back().Ending = m_newline;
    m_lines.push_back(Line{encodedHeader, m_newline, QStringLiteral("[%1]").arg(section)});
    m_lines.push_back(Line{encodedKey + '=' + encodedValue, keepNoFinalEnding ? QByteArray() : m_newline,
                           key + u'=' + value});
    return true;
}

bool IniFile::Save(QString* error) const {
    if (!m_loaded) {
        SetError(error, Tr(SettingsTexts::ErrNotRead).arg(m_path));
        return false;
    }
    const QFileInfo info(m_path);
    if (info.exists() && !info.isWritable()) {
        SetError(error, Tr(SettingsTexts::ErrReadOnly).arg(m_path));
        return false;
    }
    QByteArray data;
    for (const Line& line : m_lines) data += line.Bytes + line.Ending;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        SetError(error, Tr(SettingsTexts::ErrSaveFile).arg(m_path, file.errorString()));
        return false;
    }
    if (file.write(data) != data.size()) {
        SetError(error, Tr(SettingsTexts::ErrSaveFile).arg(m_path, file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        SetError(error, Tr(SettingsTexts::ErrSaveFile).arg(m_path, file.errorString()));
        return false;
    }
    return true;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value, QString* error) {
    if (!m_loaded && !Read(error)) return false;
    IniFile edited = *this;
    if (!edited.SetString(section, key, value, error) || !edited.Save(error)) return false;
    *this = std::move(edited);
    return true;
}
