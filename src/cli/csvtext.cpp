#include "cli/csvtext.h"

namespace scorewell::cli {

namespace {

// The length of the UTF-8 sequence a lead byte opens, with the first bits
// of its code and the least code of that length; 0 when it opens none.
int sequenceLength(unsigned char lead, char32_t& code, char32_t& min) {
    if (lead < 0x80) {
        code = lead;
        min = 0;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        code = lead & 0x1F;
        min = 0x80;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        code = lead & 0x0F;
        min = 0x800;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        code = lead & 0x07;
        min = 0x10000;
        return 4;
    }
    return 0;
}

// Decodes the complete sequence of `length` bytes at `i`; false when it is
// not a valid one (overlong, a surrogate, beyond U+10FFFF, a bad follower).
bool decode(const QByteArray& bytes, qsizetype i, int length, char32_t min, char32_t& code) {
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes.at(i + k));
        if ((next & 0xC0) != 0x80) return false;
        code = (code << 6) | (next & 0x3F);
    }
    return code >= min && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
}

} // namespace

qsizetype CsvTextCheck::clean(const QByteArray& piece, bool last, qsizetype& start) {
    start = 0;
    if (m_fault) return 0;
    if (!m_started) {
        if (piece.size() < 3 && !last && QByteArray("\xEF\xBB\xBF").startsWith(piece))
            return 0; // too little yet to tell a byte-order mark
        m_started = true;
        if (piece.startsWith("\xEF\xBB\xBF")) start = 3;
    }
    qsizetype i = start;
    while (i < piece.size()) {
        const auto lead = static_cast<unsigned char>(piece.at(i));
        char32_t code = 0;
        char32_t min = 0;
        const int length = sequenceLength(lead, code, min);
        if (length > 0 && i + length > piece.size() && !last) return i - start;
        const auto fault = [&](const QString& reason) {
            m_fault = CsvTextFault{m_line, m_column, reason};
            return i - start;
        };
        if (length == 0 || i + length > piece.size() || !decode(piece, i, length, min, code))
            return fault(QStringLiteral("the bytes are not UTF-8 text (byte 0x%1)")
                             .arg(lead, 2, 16, QLatin1Char('0')));
        if (code == 0) return fault(QStringLiteral("a NUL byte"));
        if (code == 0xFEFF) return fault(QStringLiteral("a byte-order mark inside the text"));
        i += length;
        if (code == U'\n') {
            ++m_line;
            m_column = 1;
            continue;
        }
        if (code != U'\r' && (code < 0x20 || (code >= 0x7F && code <= 0x9F))) {
            i -= length;
            return fault(QStringLiteral("the control character U+%1")
                             .arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')));
        }
        ++m_column;
    }
    return i - start;
}

} // namespace scorewell::cli
