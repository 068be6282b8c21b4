/*
 * Wraps libgcrypt's Blowfish-ECB for system files. Pad and Unpad add and strip the padding of p
 * bytes of value p. Encipher and Decipher share Run, which checks the key length and block
 * alignment, initialises the library once per process, opens a handle, sets the key, transforms
 * the whole buffer in one call and closes the handle. Run never pads, so callers pad before
 * Encipher and unpad after Decipher.
 */
#include "grids/SystemeCipher.h"

#include "grids/SystemeTexts.h"

#include <gcrypt.h>

#include <mutex>

namespace {

QString Tr(const char* text) { return QString::fromUtf8(text); }

void InitialiseGcrypt() {
    // std::call_once runs the setup a single time even when several threads reach it together.
    static std::once_flag once;
    std::call_once(once, [] {
        // When the host has already finished initialising libgcrypt, its settings are left as they
        // are.
        if (gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) return;  // someone else did it
        // Passing nullptr asks for no minimum version; the call still initialises the library,
        // which must happen before other use.
        gcry_check_version(nullptr);
        // The key ships with the program: locked memory would protect nothing.
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    });
}

QString CipherError(gcry_error_t error) { return Tr(SystemeTexts::SyrCipherFailed).arg(QString::fromUtf8(gcry_strerror(error))); }

OutcomeOf<QByteArray> Run(const QByteArray& key, const QByteArray& data, bool encipher) {
    // The key bounds are checked here as well, so Encipher and Decipher refuse a bad key even when
    // the caller skipped CheckedKey.
    if (key.size() < SystemeCipher::MinKeyBytes || key.size() > SystemeCipher::MaxKeyBytes)
        return OutcomeOf<QByteArray>::Failure(Tr(SystemeTexts::SyrBadKey).arg(Tr(SystemeTexts::KeySetting)));
    // ECB does no padding of its own: a partial block is refused with GPG_ERR_INV_LENGTH before
    // any handle is opened.
    if (data.size() % SystemeCipher::BlockSize != 0)
        return OutcomeOf<QByteArray>::Failure(CipherError(gcry_error(GPG_ERR_INV_LENGTH)));
    InitialiseGcrypt();
    gcry_cipher_hd_t handle = nullptr;
    gcry_error_t error = gcry_cipher_open(&handle, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0);
    if (error) return OutcomeOf<QByteArray>::Failure(CipherError(error));
    // ECB maps each 8-byte block to 8 bytes, so the output has the input's size.
    QByteArray out(data.size(), '\0');
    error = gcry_cipher_setkey(handle, key.constData(), std::size_t(key.size()));
    // Empty input skips the cipher call but still has its key set and checked, and yields an empty
    // array.
    if (!error && !data.isEmpty()) {
        error = encipher ? gcry_cipher_encrypt(handle, out.data(), std::size_t(out.size()), data.constData(),
                                               std::size_t(data.size()))
                         : gcry_cipher_decrypt(handle, out.data(), std::size_t(out.size()), data.constData(),
                                               std::size_t(data.size()));
    }
    // The handle is closed on every path after a successful open, including a setkey failure,
    // before that error is reported.
    gcry_cipher_close(handle);  // wipes the key schedule
    if (error) return OutcomeOf<QByteArray>::Failure(CipherError(error));
    return out;
}

}  // namespace

namespace SystemeCipher {

QByteArray Pad(const QByteArray& text) {
    // Example: 13 bytes give 13 % 8 = 5 and p = 3, so three bytes of value 3 make 16; 16 bytes
    // give p = 8, a whole extra block. Padding is therefore always present and Unpad can always
    // remove it.
    const int p = BlockSize - int(text.size() % BlockSize);
    QByteArray padded = text;
    padded.append(p, char(p));
    return padded;
}

std::optional<QByteArray> Unpad(const QByteArray& padded) {
    if (padded.isEmpty() || padded.size() % BlockSize != 0) return std::nullopt;
    // The byte is read as unsigned so that a value above 127 is not taken as negative.
    const int p = static_cast<unsigned char>(padded.back());
    if (p < 1 || p > BlockSize) return std::nullopt;
    // Each of the last p bytes, including the one just read, must equal p.
    for (qsizetype i = padded.size() - p; i < padded.size(); ++i)
        if (static_cast<unsigned char>(padded[i]) != p) return std::nullopt;
    return padded.left(padded.size() - p);
}

OutcomeOf<QByteArray> Encipher(const QByteArray& key, const QByteArray& data) { return Run(key, data, true); }
OutcomeOf<QByteArray> Decipher(const QByteArray& key, const QByteArray& data) { return Run(key, data, false); }

}  // namespace SystemeCipher
