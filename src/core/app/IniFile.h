#pragma once

#include "app/TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <QHash>

#include <cstdint>
#include <optional>
#include <vector>

// A small initialisation file of "[Section]" lines followed by "key=value" lines.
// - The value is everything after the first "="; lines starting with ";" are comments.
// - Sections and keys are found whatever their case; the first occurrence wins.
// - A missing file, section or key reads as empty.
// - Reading accepts CR LF, LF and CR line ends, UTF-8 (with or without BOM) and Windows-1252; a
//   UTF-16 or binary file is refused for what it is.
// - Lookups go through an index built once per read, so reading is linear in the file's size.
// - Writing a key changes that one line (or adds it, with its section when missing), keeps every
//   other byte of the file, keeps its line endings and encoding, and replaces the file atomically.
//   The one exception: a Windows-1252 file whose bytes would read back as UTF-8 after the change is
//   written as UTF-8 with a BOM, so that no other value changes meaning.
// Failures are returned as French texts; nothing here throws.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString path) : m_path(std::move(path)) {}

    // Reads the file at `path`; a file that does not exist gives an empty, valid IniFile.
    static IniFile Load(const QString& path, QString* error = nullptr);

    const QString& Path() const { return m_path; }
    // True after a successful read; an object not read, or whose read failed, refuses to save.
    bool IsLoaded() const { return m_loaded; }

    // Re-reads the file. Returns false with a French message when the file exists but cannot be
    // read; the content is then empty.
    bool Read(QString* error = nullptr);
    // The same from bytes already in memory (the path only names the file in messages).
    bool ReadBytes(const QByteArray& data, QString* error = nullptr);
    // The bytes Save writes.
    QByteArray Bytes() const { return Serialise(); }

    QString ReadString(const QString& section, const QString& key) const;
    std::optional<QString> Lookup(const QString& section, const QString& key) const;
    // The "key=value" lines of the section, in file order, as decoded text.
    QStringList ReadSection(const QString& section) const;
    bool HasSection(const QString& section) const;

    // Changes the key in memory only. Returns false (and changes nothing) for a section or key
    // that could not be written back as one line, or a value holding a line break.
    bool SetString(const QString& section, const QString& key, const QString& value, QString* error = nullptr);
    // Writes the whole file through the program's save path; a file that would be too large to be
    // read again (kMaxFileSize) is refused and the file on disk is left as it is.
    bool Save(QString* error = nullptr) const;
    // Whether the file as it stands in memory can be read again; else false with the message.
    bool FitsReader(QString* error = nullptr) const;
    // SetString then Save; reads the file first when it has not been read yet.
    bool WriteString(const QString& section, const QString& key, const QString& value, QString* error = nullptr);

    // Largest file we accept to read; a settings file is a few kilobytes.
    static constexpr qint64 kMaxFileSize = 4 * 1024 * 1024;

private:
    // A plain value, not bytes: a file of a million blank lines stays cheap to read and copy.
    enum class LineEnd : std::uint8_t { None, CrLf, Lf, Cr };
    static QByteArrayView EndBytes(LineEnd end);
    struct Line {
        QByteArray Bytes;       // without its ending
        LineEnd Ending = LineEnd::None;  // None only for a last line without one
        QString Text;           // decoded (without a leading BOM)
        int Repeat = 1;         // a run of identical blank lines is kept as one
    };
    struct SectionIndex {
        int Header = -1;
        int End = -1;                 // first line after the body
        QHash<QString, int> Keys;     // case-folded key -> first line holding it
    };

    void Clear();
    void Parse(const QByteArray& data);
    void BuildIndex();
    QByteArray Serialise() const;
    // The message of a save refused because the file would be too large to be read again.
    QString TooLargeToSave() const;
    // Index of the header line of the section, or -1.
    int FindSection(const QString& section) const;
    // Lines [begin, end) of the section's body.
    int SectionEnd(int header) const;
    int FindKey(int header, const QString& key) const;

    QString m_path;
    std::vector<Line> m_lines;
    QHash<QString, SectionIndex> m_sections;  // case-folded name -> its first occurrence
    bool m_bom = false;
    TextEncoding m_encoding = TextEncoding::Utf8;
    LineEnd m_newline = LineEnd::CrLf;
    bool m_loaded = false;
};
