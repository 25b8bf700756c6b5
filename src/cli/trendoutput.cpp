/*
 * Renders round trends and hole figures as a text table, CSV or JSON. Each public function lists
 * its columns, turns its records into rows of cells that hold finished text, and passes both to a
 * shared writer: jsonArray for JSON, rowsText for the other two. Columns and cells are matched by
 * position alone, so adding, removing or moving a column needs the same change in the row built
 * below it.
 */
#include "cli/trendoutput.h"

#include "cli/csvcolumn.h"
#include "cli/csvtable.h"
#include "cli/listoutput.h"

#include <QStringList>

#include <optional>

namespace scorewell::cli {

namespace {

// A figure as every format writes it; a text cell is quoted in JSON and a
// blank number cell is null there.
struct Cell {
    QString text;
    bool isText = false;
};

Cell text(const QString& value) {
    return {value, true};
}
Cell whole(long long value) {
    return {QString::number(value)};
}
Cell decimal(const Decimal& value) {
    return {value.toString(2)};
}
// No value gives an empty number cell, which stays blank in text and CSV and becomes null in JSON.
Cell decimal(const std::optional<Decimal>& value) {
    return {value ? value->toString(2) : QString()};
}

struct Column {
    QString name;
    bool everyFormat = true; // else JSON only
};

using Row = std::vector<Cell>;

// Quotes a string for JSON. A quote or backslash gets a backslash before it, a character below
// 0x20 becomes a four-digit hex escape (a line feed is u000a behind a backslash), and the rest,
// accented letters included, is copied unchanged.
QString jsonString(const QString& value) {
    QString out = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\') + c;
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out + QLatin1Char('"');
}

// An empty text cell stays an empty string; only an empty number cell becomes null. A number's
// text goes in bare, so it must already be valid as a JSON number.
QString jsonValue(const Cell& cell) {
    if (cell.isText) return jsonString(cell.text);
    return cell.text.isEmpty() ? QStringLiteral("null") : cell.text;
}

// Writes one object per line with all columns, the JSON-only ones too. It reads row[c] for each
// column, so a row with fewer cells than columns would be read past its end. The result has no
// final newline because it is also embedded in a larger object.
QString jsonArray(const std::vector<Column>& columns, const std::vector<Row>& rows) {
    QStringList objects;
    for (const Row& row : rows) {
        QStringList members;
        for (std::size_t c = 0; c < columns.size(); ++c)
            members.append(jsonString(columns[c].name) + QStringLiteral(": ") + jsonValue(row[c]));
        objects.append(QStringLiteral("{") + members.join(QStringLiteral(", ")) + QLatin1Char('}'));
    }
    if (objects.isEmpty()) return QStringLiteral("[]");
    return QStringLiteral("[\n  ") + objects.join(QStringLiteral(",\n  ")) + QStringLiteral("\n]");
}

// Text and CSV: the columns of every format only.
QString rowsText(const std::vector<Column>& columns, const std::vector<Row>& rows, TrendFormat format) {
    QStringList headers;
    for (const Column& column : columns)
        if (column.everyFormat) headers.append(column.name);
    std::vector<QStringList> lines;
    for (const Row& row : rows) {
        QStringList cells;
        // The same filter as for the headers keeps the cells under their names: of the 17 round
        // columns, 11 remain.
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].everyFormat) cells.append(row[c].text);
        lines.push_back(cells);
    }
    if (format == TrendFormat::Text) return table(headers, lines);
    QString out = CsvTable::line(headers);
    for (const QStringList& cells : lines)
        out += CsvTable::line(cells);
    return out;
}

} // namespace

QString roundTrendText(const std::vector<RoundTrendPoint>& points, TrendFormat format) {
    const std::vector<Column> columns{
        {QStringLiteral("DATE")},          {QStringLiteral("COURSE")},
        {QStringLiteral("TEES")},          {QStringLiteral("SCORE")},
        {QStringLiteral("OVERPAR")},       {QStringLiteral("PUTTS")},
        {QStringLiteral("GREENS")},        {QStringLiteral("FAIRWAYS")},
        {QStringLiteral("PENALTIES")},     {QStringLiteral("AVG5")},
        {QStringLiteral("AVG20")},         {QStringLiteral("DRIVE"), false},
        {QStringLiteral("EAGLES"), false}, {QStringLiteral("BIRDIES"), false},
        {QStringLiteral("PARS"), false},   {QStringLiteral("BOGEYS"), false},
        {QStringLiteral("WORSE"), false},
    };
    std::vector<Row> rows;
    rows.reserve(points.size());
    // The date is a text cell, so a blank one is an empty string in JSON, not null.
    for (const RoundTrendPoint& p : points)
        rows.push_back({text(CellText::isoDate(p.day)), text(p.course), text(p.tees), whole(p.score),
                        decimal(p.overPar), whole(p.putts), whole(p.greens), whole(p.fairways),
                        whole(p.penalties), decimal(p.average5), decimal(p.average20), whole(p.drive),
                        whole(p.eagles), whole(p.birdies), whole(p.pars), whole(p.bogeys), whole(p.worse)});
    if (format == TrendFormat::Json) return jsonArray(columns, rows) + QLatin1Char('\n');
    return rowsText(columns, rows, format);
}

QString holeFiguresText(const QString& course, const QString& tee, const CourseHoles& figures,
                        TrendFormat format) {
    const std::vector<Column> columns{
        {QStringLiteral("HOLE")},       {QStringLiteral("PAR")},        {QStringLiteral("ROUNDS")},
        {QStringLiteral("AVGSTROKES")}, {QStringLiteral("AVGOVERPAR")}, {QStringLiteral("AVGPUTTS")},
        {QStringLiteral("GREENPCT")},   {QStringLiteral("FAIRWAYPCT")}, {QStringLiteral("PENALTIES")},
    };
    std::vector<Row> rows;
    // A par of 0 or less means none: the default Cell is an empty number cell, so PAR comes out
    // blank or null instead of 0.
    for (const HoleFigure& f : figures.holes)
        rows.push_back({whole(f.hole), f.par > 0 ? whole(f.par) : Cell{}, whole(f.rounds),
                        decimal(f.averageStrokes), decimal(f.averageOverPar), decimal(f.averagePutts),
                        decimal(f.greenShare), decimal(f.fairwayShare), whole(f.penalties)});
    switch (format) {
    case TrendFormat::Json:
        // Passing the strings in one arg call replaces the markers in a single pass, so a course
        // name that contains something like %3 is not taken for a marker.
        return QStringLiteral("{\"COURSE\": %1, \"TEES\": %2, \"ROUNDS\": %3, \"HOLES\": %4}\n")
            .arg(jsonString(course), jsonString(tee), QString::number(figures.rounds),
                 jsonArray(columns, rows));
    case TrendFormat::Text:
        return QStringLiteral("%1, tee %2: %3 complete rounds\n").arg(course, tee).arg(figures.rounds) +
               rowsText(columns, rows, format);
    // CSV gets no title line, so its first line is the header row.
    case TrendFormat::Csv:
        break;
    }
    return rowsText(columns, rows, format);
}

} // namespace scorewell::cli
