// The cipher layer and the text of system files ".syr".
#include "FuzzCheck.h"

#include "grids/Systeme.h"
#include "grids/SystemeCipher.h"
#include "grids/SystemeTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One fixed key from SystemeTexts serves every decipher and encipher below.
    const QByteArray key = QByteArray(SystemeTexts::DefaultKey);
    const QByteArray bytes = FuzzBytes(data, size);
    const QString name = QStringLiteral("K03-N16-X03-Y05-B0.syr");
    // The enciphered bytes, then the same bytes taken as an already deciphered text.
    for (const bool enciphered : {true, false}) {
        QByteArray text = bytes;
        if (enciphered) {
            const auto plain = SystemeCipher::Decipher(key, bytes);
            // Input that fails to decipher or to unpad is skipped with no check, whereas a parse
            // failure must carry a message.
            if (!plain) continue;
            const auto unpadded = SystemeCipher::Unpad(plain.value());
            if (!unpadded) continue;
            text = *unpadded;
            // Padding the unpadded text and enciphering it again must give back the input bytes
            // exactly, so padding and cipher are checked as inverses on everything they accept.
            const auto back = SystemeCipher::Encipher(key, SystemeCipher::Pad(text));
            FUZZ_CHECK(back.ok() && back.value() == bytes);
        }
        const auto systeme = ParseSystemeText(text, name);
        if (!systeme) {
            FUZZ_CHECK(!systeme.message().isEmpty());
            continue;
        }
        // As with the other files, the formatted text must parse and then format to itself.
        const QByteArray written = FormatSystemeText(systeme.value());
        const auto again = ParseSystemeText(written, name);
        FUZZ_CHECK(again.ok());
        FUZZ_CHECK(FormatSystemeText(again.value()) == written);
    }
    return 0;
}
