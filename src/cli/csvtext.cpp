/*
 * Walks the bytes of an import file one UTF-8 sequence at a time and stops at the first character
 * a field may not hold. The decoder gives the length of the sequence, which moves the index, and
 * the code point, which is tested for unwanted characters.
 */
#include "cli/csvtext.h"

namespace scorewell::cli {

namespace {

// Decodes the UTF-8 sequence at `i`; 0 when it is not a valid one
// (overlong, a surrogate, beyond U+10FFFF, cut short).
int sequenceAt(const QByteArray& bytes, qsizetype i, char32_t& code) {
    const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(bytes.at(at)); };
    const unsigned char lead = byte(i);
    int length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        // The smallest code that needs this length. The bytes C0 80 decode to 0, which is below
        // 0x80, so the overlong form is refused.
        min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: C3 A9 gives 3 * 64 + 0x29 = 0xE9.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::optional<CsvTextFault> checkCsvText(const QByteArray& bytes) {
    int line = 1;
    int column = 1;
    qsizetype i = 0;
    // The mark at the start is skipped without counting as a column.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < bytes.size()) {
        char32_t code = 0;
        const int length = sequenceAt(bytes, i, code);
        const auto fault = [&](const QString& reason) { return CsvTextFault{line, column, reason}; };
        if (length == 0)
            return fault(QStringLiteral("the bytes are not UTF-8 text (byte 0x%1)")
                             .arg(static_cast<unsigned char>(bytes.at(i)), 2, 16, QLatin1Char('0')));
        if (code == 0)
            return fault(QStringLiteral("a NUL byte"));
        if (code == 0xFEFF)
            return fault(QStringLiteral("a byte-order mark inside the text"));
        if (code == U'\n') {
            ++line;
            column = 1;
            i += length;
            continue;
        }
        // Tabs are refused along with the other control characters.
        if (code != U'\r' && (code < 0x20 || (code >= 0x7F && code <= 0x9F)))
            return fault(QStringLiteral("the control character U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')));
        // Columns count code points, so a four-byte character moves the column by one.
        ++column;
        i += length;
    }
    return std::nullopt;
}

} // namespace scorewell::cli
