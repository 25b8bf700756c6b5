/*
 * Reads CSV text in a single forward scan and writes fields back in a form the same scan accepts.
 * One index moves through the text while a line counter follows the breaks, including those inside
 * quoted fields, so rows and errors carry the line of the file. The first error stops the scan but
 * leaves the earlier rows in the table, so callers must look at error() before using rows().
 */
#include "cli/csvtable.h"

namespace scorewell::cli {

namespace {

// Length of the line break at `i` (LF, CRLF or a lone CR), 0 when there is none.
qsizetype lineBreakAt(const QString& text, qsizetype i) {
    if (i >= text.size())
        return 0;
    if (text.at(i) == QLatin1Char('\n'))
        return 1;
    if (text.at(i) == QLatin1Char('\r'))
        return i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n') ? 2 : 1;
    return 0;
}

} // namespace

CsvTable CsvTable::parse(const QString& text) {
    CsvTable table;
    const qsizetype n = text.size();
    qsizetype i = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    int line = 1;

    while (i < n) {
        CsvRow row;
        row.line = line;
        for (;;) {
            QString field;
            // The index is always inside the text here: the outer loop tests it, and a comma that
            // ends the text is handled below without coming back.
            if (text.at(i) == QLatin1Char('"')) {
                // An unclosed quote is noticed only at the end of the text, so the line where it
                // opened is kept for the message.
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= n) {
                        table.m_error = CsvParseError{opened, QStringLiteral("a quoted field is not closed")};
                        return table;
                    }
                    if (text.at(i) == QLatin1Char('"')) {
                        // A doubled quote stands for one: "a""b" in quotes reads as a"b.
                        if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (const qsizetype br = lineBreakAt(text, i)) {
                        field += text.mid(i, br);
                        i += br;
                        ++line;
                        continue;
                    }
                    field += text.at(i++);
                }
                // After the closing quote only a comma, a line break or the end of the text may
                // come.
                if (i < n && text.at(i) != QLatin1Char(',') && lineBreakAt(text, i) == 0) {
                    table.m_error = CsvParseError{line, QStringLiteral("text follows the closing quote of a field")};
                    return table;
                }
            } else {
                while (i < n && text.at(i) != QLatin1Char(',') && lineBreakAt(text, i) == 0) {
                    if (text.at(i) == QLatin1Char('"')) {
                        table.m_error = CsvParseError{line, QStringLiteral("a quote inside an unquoted field")};
                        return table;
                    }
                    field += text.at(i++);
                }
            }
            row.fields.append(field);
            if (i < n && text.at(i) == QLatin1Char(',')) {
                ++i;
                // A final comma means one more empty field: "a,b," has three. With a line break
                // after the comma, the next pass reads that empty field itself.
                if (i == n)
                    row.fields.append(QString());
                else
                    continue;
            }
            break;
        }
        if (const qsizetype br = lineBreakAt(text, i)) {
            i += br;
            ++line;
        }
        // A line holding nothing but an empty quoted field also counts as blank, so a one-column
        // file loses its empty records.
        const bool blank = row.fields.size() == 1 && row.fields.first().trimmed().isEmpty();
        if (!blank)
            table.m_rows.push_back(std::move(row));
    }
    return table;
}

QString CsvTable::quote(const QString& field) {
    // Quotes already in the field are doubled before the outer pair is added; the other order
    // would double the outer pair too.
    const bool needsQuotes = field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
                             field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')) ||
                             field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
    if (!needsQuotes)
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString CsvTable::line(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted.append(quote(f));
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

} // namespace scorewell::cli
