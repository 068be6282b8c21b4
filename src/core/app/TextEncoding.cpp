/*
 * Turns bytes into text as UTF-8 or Windows-1252, and text back into bytes. The detecting
 * DecodeText checks the whole buffer with IsValidUtf8 and otherwise reads each byte through
 * kCp1252High. EncodeText searches the same table, so bytes decoded as Windows-1252 encode back to
 * the very same bytes. PrintableExcerpt reuses the detection on a bounded head of its input.
 */
#include "app/TextEncoding.h"

#include <QStringDecoder>

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes map to the C1 code point of the same value,
// so that decoding never loses a byte.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QByteArray WithoutBom(const QByteArray& bytes) {
    // Only one leading mark is dropped, and only on the UTF-8 path.
    if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
    return bytes;
}

}  // namespace

bool IsValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    (void)text;
    // A byte-order mark is itself valid UTF-8, so a file that starts with one still counts as
    // UTF-8.
    return !decoder.hasError();
}

QString DecodeText(const QByteArray& bytes, TextEncoding encoding) {
    const QByteArray body = encoding == TextEncoding::Utf8 ? WithoutBom(bytes) : bytes;
    if (encoding == TextEncoding::Utf8) return QString::fromUtf8(body);
    QString text;
    text.reserve(body.size());
    for (char c : body) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes below 0x80 and from 0xA0 to 0xFF keep their own value as the code point.
        text.append(b >= 0x80 && b <= 0x9F ? QChar(kCp1252High[b - 0x80]) : QChar(char16_t(b)));
    }
    return text;
}

QString DecodeText(const QByteArray& bytes, TextEncoding* detected) {
    const TextEncoding encoding = IsValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
    if (detected) *detected = encoding;
    return DecodeText(bytes, encoding);
}

bool EncodeText(const QString& text, TextEncoding encoding, QByteArray* out) {
    if (encoding == TextEncoding::Utf8) {
        *out = text.toUtf8();
        return true;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        // Any other character must appear in the table. One that does not, such as a surrogate
        // half or U+0085, makes the call fail with *out unchanged.
        int found = -1;
        for (int i = 0; i < 32; ++i) {
            if (kCp1252High[i] == u) {
                found = i;
                break;
            }
        }
        if (found < 0) return false;
        bytes.append(char(0x80 + found));
    }
    *out = bytes;
    return true;
}

QString PrintableExcerpt(const QByteArray& bytes, int maxChars) {
    // Enough bytes for maxChars characters of UTF-8, without decoding a huge token.
    const QByteArray head = bytes.left(qsizetype(maxChars) * 4 + 4);
    const QString text = DecodeText(head, IsValidUtf8(head) ? TextEncoding::Utf8 : TextEncoding::Windows1252);
    QString out;
    int count = 0;
    for (const QChar ch : text) {
        // The ellipsis marks characters left past the limit. A text of exactly maxChars characters
        // gets one only through the byte-count check after the loop.
        if (count == maxChars) {
            out.append(QChar(0x2026));
            return out;
        }
        const bool printable = ch.isPrint() && ch != QChar::ReplacementCharacter && !ch.isSurrogate();
        out.append(printable ? ch : QChar(u'?'));
        ++count;
    }
    if (bytes.size() > head.size()) out.append(QChar(0x2026));
    return out;
}
