#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// Bytes that are wiped before their memory is given back, and never copied: a password, kept no
// longer than what needs it.
class SecretBytes {
public:
    SecretBytes() = default;
    SecretBytes(const char* bytes, std::size_t size);
    // The characters of `text`, in UTF-8; `text` is wiped where it alone holds them.
    static SecretBytes FromText(QString& text);
    SecretBytes(SecretBytes&& other) noexcept;
    SecretBytes& operator=(SecretBytes&& other) noexcept;
    SecretBytes(const SecretBytes&) = delete;
    SecretBytes& operator=(const SecretBytes&) = delete;
    ~SecretBytes();

    bool Empty() const { return Size() == 0; }
    std::size_t Size() const { return m_bytes.empty() ? 0 : m_bytes.size() - 1; }
    // Ended by a zero byte.
    const char* CString() const { return m_bytes.empty() ? "" : m_bytes.data(); }

private:
    void Wipe();
    std::vector<char> m_bytes;  // with a zero byte after them
};

// A user name and a password typed for a print server.
struct PrintLogin {
    QString User;
    SecretBytes Password;
};
