#pragma once

#include "app/Outcome.h"

#include <QByteArray>
#include <optional>

// Blowfish in ECB mode (libgcrypt) over the system text, padded to whole 8-byte blocks with p
// bytes of value p (1 <= p <= 8: a full block when the text already fills its last block).
// The cipher gives no secrecy (the default key ships with the program) and no integrity: what
// comes out of Decipher is checked like any other input.
namespace SystemeCipher {

inline constexpr int BlockSize = 8;
inline constexpr int MinKeyBytes = 1;
inline constexpr int MaxKeyBytes = 56;

QByteArray Pad(const QByteArray& text);
// The text without its padding; nullopt when the size is not a whole number of blocks or the
// last byte p is not 1..8 or the last p bytes are not all p.
std::optional<QByteArray> Unpad(const QByteArray& padded);

// `data` must be whole blocks and `key` 1..56 bytes; a failure carries the French message.
OutcomeOf<QByteArray> Encipher(const QByteArray& key, const QByteArray& data);
OutcomeOf<QByteArray> Decipher(const QByteArray& key, const QByteArray& data);

}  // namespace SystemeCipher
