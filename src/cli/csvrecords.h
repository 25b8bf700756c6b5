#pragma once

#include "cli/csvcolumn.h"
#include "cli/csvtable.h"

#include <QHash>

#include <optional>
#include <vector>

namespace scorewell::cli {

// A record read from one line of an import file.
template <class Record>
struct CsvRecord {
    int line = 0;
    Record record;
};

// Reads every data row of `table` into a record. The first row names the
// columns, in any order and in any case; a column it leaves out keeps the
// field's blank or zero. The first bad line ends the reading with its
// number and the reason.
template <class Record>
std::optional<CsvParseError> readCsvRecords(const CsvTable& table, const std::vector<CsvColumn<Record>>& columns,
                                           std::vector<CsvRecord<Record>>& records) {
    if (table.error())
        return table.error();
    if (table.rows().empty())
        return CsvParseError{1, QStringLiteral("the header line of field names is missing")};

    const CsvRow& header = table.rows().front();
    QHash<QString, int> known;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c)
        known.insert(columns[static_cast<std::size_t>(c)].name, c);
    std::vector<const CsvColumn<Record>*> cellColumns;
    QHash<QString, bool> seen;
    for (const QString& field : header.fields) {
        const QString name = field.trimmed().toUpper();
        const auto it = known.constFind(name);
        if (it == known.constEnd())
            return CsvParseError{header.line, QStringLiteral("unknown column \"%1\"").arg(field)};
        if (seen.contains(name))
            return CsvParseError{header.line, QStringLiteral("column %1 is named twice").arg(name)};
        seen.insert(name, true);
        cellColumns.push_back(&columns[static_cast<std::size_t>(it.value())]);
    }

    records.clear();
    for (std::size_t r = 1; r < table.rows().size(); ++r) {
        const CsvRow& row = table.rows()[r];
        if (row.fields.size() != header.fields.size())
            return CsvParseError{row.line, QStringLiteral("%1 fields where the header names %2")
                                               .arg(row.fields.size())
                                               .arg(header.fields.size())};
        CsvRecord<Record> read{row.line, Record{}};
        for (qsizetype c = 0; c < row.fields.size(); ++c) {
            const CsvColumn<Record>& column = *cellColumns[static_cast<std::size_t>(c)];
            if (auto why = column.read(read.record, row.fields.at(c)))
                return CsvParseError{row.line, column.name + QStringLiteral(": ") + *why};
        }
        records.push_back(std::move(read));
    }
    return std::nullopt;
}

// The export form of `records`: the header line and one line per record.
template <class Record>
QString writeCsvRecords(const std::vector<CsvColumn<Record>>& columns, const std::vector<Record>& records) {
    QStringList names;
    for (const auto& column : columns)
        names.append(column.name);
    QString out = CsvTable::line(names);
    for (const Record& record : records) {
        QStringList cells;
        cells.reserve(names.size());
        for (const auto& column : columns)
            cells.append(column.write(record));
        out += CsvTable::line(cells);
    }
    return out;
}

} // namespace scorewell::cli
