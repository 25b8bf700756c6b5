#pragma once

#include "cli/csvcolumn.h"
#include "cli/csvreader.h"
#include "cli/csvtable.h"

#include <QHash>

#include <optional>
#include <vector>

namespace scorewell::cli {

// A record read from one line of an import file.
template <class Record> struct CsvRecord {
    qint64 line = 0;
    Record record;
};

// Reads the data rows of an import file into records, one at a time. The
// first row names the columns, in any order and in any case; a column it
// leaves out keeps the field's blank or zero. The first bad line ends the
// reading with its number and the reason, unless the rest of the file
// cannot be read as rows (CsvReader): that fault is told first.
template <class Record> class CsvRecordReader {
public:
    CsvRecordReader(CsvReader& rows, const std::vector<CsvColumn<Record>>& columns)
        : m_rows(rows), m_columns(columns) {}

    // The next record; nothing at the end of the file or at a bad line.
    std::optional<CsvRecord<Record>> next() {
        if (m_fault || (!m_headerRead && !readHeader())) return std::nullopt;
        std::optional<CsvRow> row = m_rows.next();
        if (!row) {
            m_fault = m_rows.fault();
            return std::nullopt;
        }
        if (row->fields.size() != m_headerFields)
            return failAt(row->line, QStringLiteral("%1 fields where the header names %2")
                                         .arg(row->fields.size())
                                         .arg(m_headerFields));
        CsvRecord<Record> read{row->line, Record{}};
        for (qsizetype c = 0; c < row->fields.size(); ++c) {
            const CsvColumn<Record>& column = *m_cellColumns[static_cast<std::size_t>(c)];
            if (auto why = column.read(read.record, row->fields.at(c)))
                return failAt(row->line, column.name + QStringLiteral(": ") + *why);
        }
        return read;
    }
    const std::optional<CsvFault>& fault() const { return m_fault; }

private:
    std::nullopt_t failAt(qint64 line, const QString& reason) {
        m_fault = CsvFault{line, 0, reason};
        while (m_rows.next()) {
        }
        if (m_rows.fault()) m_fault = m_rows.fault();
        return std::nullopt;
    }

    bool readHeader() {
        const std::optional<CsvRow> header = m_rows.next();
        if (!header) {
            m_fault = m_rows.fault()
                          ? m_rows.fault()
                          : CsvFault{1, 0, QStringLiteral("the header line of field names is missing")};
            return false;
        }
        QHash<QString, int> known;
        for (int c = 0; c < static_cast<int>(m_columns.size()); ++c)
            known.insert(m_columns[static_cast<std::size_t>(c)].name, c);
        QHash<QString, bool> seen;
        for (const QString& field : header->fields) {
            const QString name = field.trimmed().toUpper();
            const auto it = known.constFind(name);
            if (it == known.constEnd()) {
                failAt(header->line, QStringLiteral("unknown column %1").arg(CellText::quoted(field)));
                return false;
            }
            if (seen.contains(name)) {
                failAt(header->line, QStringLiteral("column %1 is named twice").arg(name));
                return false;
            }
            seen.insert(name, true);
            m_cellColumns.push_back(&m_columns[static_cast<std::size_t>(it.value())]);
        }
        m_headerFields = header->fields.size();
        m_headerRead = true;
        return true;
    }

    CsvReader& m_rows;
    const std::vector<CsvColumn<Record>>& m_columns;
    std::vector<const CsvColumn<Record>*> m_cellColumns;
    qsizetype m_headerFields = 0;
    bool m_headerRead = false;
    std::optional<CsvFault> m_fault;
};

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
