#include "app/PrintLogin.h"

#include <QByteArray>

#include <cstring>
#include <utility>

namespace {
// Not left out by the compiler as a write nobody reads.
void WipeMemory(void* bytes, std::size_t size) {
    if (size > 0) ::explicit_bzero(bytes, size);
}
}  // namespace

SecretBytes::SecretBytes(const char* bytes, std::size_t size) {
    m_bytes.resize(size + 1);
    if (size > 0) std::memcpy(m_bytes.data(), bytes, size);
    m_bytes[size] = '\0';
}

SecretBytes SecretBytes::FromText(QString& text) {
    QByteArray utf8 = text.toUtf8();
    SecretBytes secret(utf8.constData(), std::size_t(utf8.size()));
    // Neither is shared: data() gives their own characters, not a copy.
    if (!utf8.isEmpty() && utf8.isDetached()) WipeMemory(utf8.data(), std::size_t(utf8.size()));
    if (!text.isEmpty() && text.isDetached()) WipeMemory(text.data(), std::size_t(text.size()) * sizeof(QChar));
    text.clear();
    return secret;
}

SecretBytes::SecretBytes(SecretBytes&& other) noexcept : m_bytes(std::move(other.m_bytes)) { other.m_bytes.clear(); }

SecretBytes& SecretBytes::operator=(SecretBytes&& other) noexcept {
    if (this != &other) {
        Wipe();
        m_bytes = std::move(other.m_bytes);
        other.m_bytes.clear();
    }
    return *this;
}

SecretBytes::~SecretBytes() { Wipe(); }

void SecretBytes::Wipe() {
    WipeMemory(m_bytes.data(), m_bytes.size());
    m_bytes.clear();
}
