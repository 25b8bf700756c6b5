/*
 * Writes a scoring record as a table, CSV or JSON from one set of cells. rowCells() turns each row
 * into strings, and handicapText() hands them to the chosen format; JSON turns the number cells
 * back into numbers. Columns, TextColumns and rowCells() are matched by position alone, so a
 * column must be added, moved or removed in all three together.
 */
#include "cli/handicapoutput.h"

#include "cli/csvcolumn.h"
#include "cli/csvtable.h"
#include "cli/listoutput.h"
#include "handicap/indextext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <array>

namespace scorewell::cli {

namespace {

// An entry missing here would still compile and leave an empty name at the end.
const std::array<QString, 16> Columns{
    QStringLiteral("DATE"),         QStringLiteral("COURSE"),    QStringLiteral("TEES"),
    QStringLiteral("HOLES"),        QStringLiteral("GROSS"),     QStringLiteral("ADJUSTED"),
    QStringLiteral("COURSERATING"), QStringLiteral("SLOPE"),     QStringLiteral("PCC"),
    QStringLiteral("DIFFERENTIAL"), QStringLiteral("SCOREDIFF"), QStringLiteral("ESR"),
    QStringLiteral("INDEX"),        QStringLiteral("LOWINDEX"),  QStringLiteral("USED"),
    QStringLiteral("REASON"),
};
// The columns that hold text in JSON; the others are numbers or null.
constexpr std::array<bool, 16> TextColumns{true,  true,  true,  true,  false, false, false, false,
                                           false, false, false, false, false, false, false, true};

// An absent value gives a blank cell, which jsonNumber() turns into null, so it stays distinct
// from a zero.
QString tenths(const std::optional<Decimal>& value) {
    return value ? value->toString(1) : QString();
}
QString whole(const std::optional<int>& value) {
    return value ? QString::number(*value) : QString();
}

// An index cell: the golfer's form in text, the file form otherwise.
QString indexCell(const std::optional<Decimal>& index, HandicapFormat format) {
    if (!index) return QString();
    return format == HandicapFormat::Text ? indexDisplayText(index) : indexFileText(index);
}

// A row without a date passes 0, for which isoDate() answers blank.
QStringList rowCells(const ScoringRecord& record, const ScoringRow& row, HandicapFormat format) {
    return {CellText::isoDate(row.date.value_or(0)),
            record.course(row),
            record.tees(row),
            row.holesText(),
            QString::number(row.gross),
            whole(row.adjusted),
            tenths(row.courseRating),
            whole(row.slope),
            QString::number(row.pcc),
            tenths(row.differential),
            tenths(row.scoreDifferential),
            tenths(row.reduction),
            indexCell(row.index, format),
            indexCell(row.lowIndex, format),
            row.used ? QStringLiteral("1") : QStringLiteral("0"),
            reasonText(row.reason)};
}

// The point decides the type: "12.3" becomes the double 12.3, "113" the integer 113, and a blank
// cell null.
QJsonValue jsonNumber(const QString& cell) {
    if (cell.isEmpty()) return QJsonValue::Null;
    return cell.contains(QLatin1Char('.')) ? QJsonValue(cell.toDouble()) : QJsonValue(cell.toInt());
}

// Takes the number itself, not a cell's text, so the two top-level indexes do not depend on how an
// index is written.
QJsonValue jsonIndex(const std::optional<Decimal>& index) {
    return index ? QJsonValue(index->toDouble()) : QJsonValue::Null;
}

} // namespace

QString handicapText(const ScoringRecord& record, HandicapFormat format) {
    std::vector<QStringList> rows;
    rows.reserve(record.rows.size());
    for (const ScoringRow& row : record.rows)
        rows.push_back(rowCells(record, row, format));
    const QStringList headers(Columns.begin(), Columns.end());

    switch (format) {
    case HandicapFormat::Csv: {
        QString out = CsvTable::line(headers);
        for (const QStringList& cells : rows)
            out += CsvTable::line(cells);
        return out;
    }
    case HandicapFormat::Json: {
        QJsonArray array;
        for (const QStringList& cells : rows) {
            QJsonObject object;
            // QJsonObject keeps its members sorted by key, so a row's members come out in
            // alphabetical order, not in that of Columns.
            for (std::size_t c = 0; c < Columns.size(); ++c) {
                const QString& cell = cells.at(static_cast<qsizetype>(c));
                // A blank text cell stays an empty string; only number columns can become null.
                object.insert(Columns[c], TextColumns[c] ? QJsonValue(cell) : jsonNumber(cell));
            }
            array.append(object);
        }
        const QJsonObject top{{QStringLiteral("index"), jsonIndex(record.index)},
                              {QStringLiteral("lowIndex"), jsonIndex(record.lowIndex)},
                              {QStringLiteral("rows"), array}};
        return QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Indented));
    }
    // Text leaves the switch and is written below.
    case HandicapFormat::Text:
        break;
    }
    QString out = table(headers, rows);
    out += QStringLiteral("Handicap Index: %1\n").arg(indexDisplayText(record.index));
    // The low index line is left out when there is none, while the index line above is written in
    // either case.
    if (record.lowIndex)
        out += QStringLiteral("Low Handicap Index: %1\n").arg(indexDisplayText(record.lowIndex));
    return out;
}

} // namespace scorewell::cli
