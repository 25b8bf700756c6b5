/*
 * Turns round and course entries into one string, either as padded text columns or as CSV lines.
 * Both list functions pass stored names through printable, build rows of cells, and hand them to
 * table or to CsvTable::line. The text form of the round list takes its columns and pictures from
 * the list format of the given order, while its CSV form has fixed columns whatever the order.
 */
#include "cli/listoutput.h"

#include "cli/csvcolumn.h"
#include "cli/csvtable.h"
#include "common/daynumber.h"
#include "common/picture.h"
#include "lists/listformat.h"

#include <QStringList>

#include <algorithm>

namespace scorewell::cli {

namespace {

// A stored name as it may be printed: a control character (a file made
// elsewhere may hold one) is shown as its code, never sent to the terminal.
QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Covers the controls below 0x20, DEL, and 0x80 to 0x9F. The code is padded to two hex
        // digits, so a tab (9) becomes the four characters \x09.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F))
            out += QStringLiteral("\\x%1").arg(static_cast<uint>(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace

QString table(const QStringList& headers, const std::vector<QStringList>& rows) {
    std::vector<qsizetype> widths;
    for (const QString& h : headers)
        widths.push_back(h.size());
    // There is one width per header, so a row may have fewer cells than the headers but must not
    // have more: a further cell would index past the end of widths.
    for (const QStringList& row : rows)
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[static_cast<std::size_t>(c)] =
                std::max(widths[static_cast<std::size_t>(c)], row.at(c).size());
    const auto line = [&](const QStringList& cells) {
        QString out;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            if (c > 0) out += QStringLiteral("  ");
            out += cells.at(c).leftJustified(widths[static_cast<std::size_t>(c)]);
        }
        // The last column is padded like the others, so its trailing blanks are cut here. When the
        // last cells are empty, the gaps before them go too.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out + QLatin1Char('\n');
    };
    QString out = line(headers);
    for (const QStringList& row : rows)
        out += line(row);
    return out;
}

QString roundListText(const std::vector<const RoundListEntry*>& entries, std::uint8_t LISTBYSCORE,
                      ListStyle style) {
    if (style == ListStyle::Csv) {
        QString out =
            CsvTable::line({QStringLiteral("COURSE"), QStringLiteral("SCORE"), QStringLiteral("DATE")});
        // A DATE that yields no day number does not stop the list; it is written as isoDate gives
        // day 0.
        for (const RoundListEntry* e : entries)
            out += CsvTable::line({printable(e->COURSE.str()), QString::number(e->SCORE),
                                   CellText::isoDate(DayNumber::fromText(e->DATE).value_or(0))});
        return out;
    }
    const ListFormat format = listFormatFor(LISTBYSCORE);
    QStringList headers;
    for (const ListColumn& column : format)
        headers.append(column.header);
    std::vector<QStringList> rows;
    rows.reserve(entries.size());
    for (const RoundListEntry* e : entries) {
        QStringList cells;
        // Cells are built from the same format as the headers, one for each column, which gives
        // table rows as long as its header line.
        for (const ListColumn& column : format) {
            const Picture picture(column.picture);
            switch (column.field) {
            case ListField::Course:
                // The picture is applied first. Each escaped control then turns one character into
                // four, and table measures the longer cell, so the columns still line up.
                cells.append(printable(picture.format(e->COURSE.str())));
                break;
            case ListField::Score:
                cells.append(picture.format(static_cast<long long>(e->SCORE)));
                break;
            case ListField::Date:
                cells.append(picture.format(e->DATE.str()));
                break;
            }
        }
        rows.push_back(cells);
    }
    return table(headers, rows);
}

QString courseListText(const CourseList& courses, ListStyle style) {
    if (style == ListStyle::Csv) {
        QString out =
            CsvTable::line({QStringLiteral("COURSENAME"), QStringLiteral("TEES"), QStringLiteral("RATING"),
                            QStringLiteral("LENGTH"), QStringLiteral("NUMBER")});
        for (const CourseEntry& c : courses)
            out += CsvTable::line({printable(c.COURSENAME.str()), printable(c.TEES.str()),
                                   QString::number(c.RATING), QString::number(c.LENGTH),
                                   QString::number(c.NUMBER)});
        return out;
    }
    std::vector<QStringList> rows;
    for (const CourseEntry& c : courses)
        rows.push_back({printable(c.COURSENAME.str()), printable(c.TEES.str()), QString::number(c.RATING),
                        QString::number(c.LENGTH), QString::number(c.NUMBER)});
    // These headers differ from the CSV names (Par stands over RATING), and the five cells of each
    // row above have to stay in this order.
    return table({QStringLiteral("Course Name"), QStringLiteral("Tee"), QStringLiteral("Par"),
                  QStringLiteral("Length"), QStringLiteral("Number")},
                 rows);
}

} // namespace scorewell::cli
