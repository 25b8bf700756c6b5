/*
 * Turns the bytes of an import file into rows. next() parses the quoting and asks have() for each
 * character it looks at; have() calls fill(), which reads a piece, has m_check vet it and decodes
 * the clean part into m_text. The parser therefore sees only checked text. m_line advances with
 * every line break taken, inside quoted fields too, and once m_fault is set next() answers nothing
 * more.
 */
#include "cli/csvreader.h"

namespace scorewell::cli {

namespace {

constexpr qint64 PieceBytes = 256 * 1024;

} // namespace

QString CsvFault::text() const {
    if (column > 0)
        return QStringLiteral("line %1, column %2: %3")
            .arg(QString::number(line), QString::number(column), reason);
    return QStringLiteral("line %1: %2").arg(QString::number(line), reason);
}

// Answers true only when m_text has grown. The text already taken is dropped first and m_at goes
// back to 0, so an index into m_text does not stay valid across a call of have().
bool CsvReader::fill() {
    if (m_deviceAtEnd || m_check.fault()) return false;
    if (m_at > 0) {
        m_text.remove(0, m_at);
        m_at = 0;
    }
    const qsizetype before = m_text.size();
    // A piece can add no text, for instance when it holds just the first byte of a two-byte
    // character, so reading goes on until something is added.
    while (m_text.size() == before && !m_deviceAtEnd && !m_check.fault()) {
        QByteArray piece = m_device.read(PieceBytes);
        if (piece.isEmpty()) {
            if (m_device.error() != QFileDevice::NoError || !m_device.atEnd()) {
                m_fault = CsvFault{m_line, 0, m_device.errorString()};
                m_deviceAtEnd = true;
                return false;
            }
            m_deviceAtEnd = true;
        }
        // At the end of the file the piece is empty and the carried bytes are checked alone, so
        // half a character is then a fault instead of being waited for.
        if (!m_carry.isEmpty()) piece.prepend(std::exchange(m_carry, {}));
        qsizetype start = 0;
        const qsizetype clean = m_check.clean(piece, m_deviceAtEnd, start);
        m_text += QString::fromUtf8(piece.constData() + start, clean);
        if (!m_check.fault()) m_carry = piece.mid(start + clean);
    }
    return m_text.size() > before;
}

bool CsvReader::have(qsizetype ahead) {
    while (m_at + ahead >= m_text.size())
        if (!fill()) return false;
    return true;
}

qsizetype CsvReader::lineBreak() {
    if (!have()) return 0;
    if (at() == QLatin1Char('\n')) return 1;
    // have(1) may read the next piece, so a CRLF split between two pieces still counts as one
    // break and one line.
    if (at() == QLatin1Char('\r')) return have(1) && at(1) == QLatin1Char('\n') ? 2 : 1;
    return 0;
}

void CsvReader::fail(const QString& reason) {
    m_fault = CsvFault{m_line, 0, reason};
    // Taking all the text lets each fill() discard it, so the rest of the file is checked without
    // piling up in memory.
    m_at = m_text.size();
    while (fill())
        m_at = m_text.size();
    if (const auto& text = m_check.fault()) m_fault = CsvFault{text->line, text->column, text->reason};
}

void CsvReader::failAtEnd(std::optional<CsvFault> otherwise) {
    if (m_fault) return; // a read error
    if (const auto& text = m_check.fault())
        m_fault = CsvFault{text->line, text->column, text->reason};
    else
        m_fault = std::move(otherwise);
}

std::optional<CsvRow> CsvReader::next() {
    while (!m_fault) {
        if (!have()) {
            failAtEnd(std::nullopt);
            return std::nullopt;
        }
        CsvRow row;
        row.line = m_line;
        for (;;) {
            QString field;
            if (have() && at() == QLatin1Char('"')) {
                // An unclosed quote runs to the end of the file, where m_line would name the last
                // line instead of this one.
                const qint64 opened = m_line;
                ++m_at;
                for (;;) {
                    if (!have()) {
                        failAtEnd(CsvFault{opened, 0, QStringLiteral("a quoted field is not closed")});
                        return std::nullopt;
                    }
                    if (at() == QLatin1Char('"')) {
                        if (have(1) && at(1) == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            m_at += 2;
                            continue;
                        }
                        ++m_at;
                        break;
                    }
                    if (const qsizetype br = lineBreak()) {
                        field += m_text.mid(m_at, br);
                        m_at += br;
                        ++m_line;
                        continue;
                    }
                    field += at();
                    ++m_at;
                }
                if (have() && at() != QLatin1Char(',') && lineBreak() == 0) {
                    fail(QStringLiteral("text follows the closing quote of a field"));
                    return std::nullopt;
                }
            } else {
                while (have() && at() != QLatin1Char(',') && lineBreak() == 0) {
                    if (at() == QLatin1Char('"')) {
                        fail(QStringLiteral("a quote inside an unquoted field"));
                        return std::nullopt;
                    }
                    field += at();
                    ++m_at;
                }
            }
            row.fields.append(field);
            if (have() && at() == QLatin1Char(',')) {
                ++m_at;
                continue;
            }
            break;
        }
        // A last line without a line break passes both branches and is still a row.
        if (const qsizetype br = lineBreak()) {
            m_at += br;
            ++m_line;
        } else if (m_check.fault() || m_fault) {
            // The row was cut short where the text stops being clean.
            failAtEnd(std::nullopt);
            return std::nullopt;
        }
        // A line holding only "" or spaces counts as blank too, while a lone comma makes two empty
        // fields and is a row.
        const bool blank = row.fields.size() == 1 && row.fields.first().trimmed().isEmpty();
        if (!blank) return row;
    }
    return std::nullopt;
}

} // namespace scorewell::cli
