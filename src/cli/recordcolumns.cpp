/*
 * Builds the column tables through which rounds and courses are read from and written to CSV
 * cells. A column pairs a name with a reader, which checks a cell and either stores it or answers
 * a reason, and a writer, which gives the field back as text. The factories take an accessor that
 * returns a reference to the field, so one accessor serves both directions. The two public
 * functions build their table on first use and hand out the same one afterwards; columns stand in
 * the order they are pushed.
 */
#include "cli/recordcolumns.h"

#include "common/daynumber.h"

#include <type_traits>

namespace scorewell::cli {

namespace {

// The accessor is called with a mutable record when reading and a const one when writing, which is
// why the lambdas passed in take and return auto&. The limits min and max must lie within the
// field's own type, because the cast to it would change a larger value without notice.
template <class Record, class Access>
CsvColumn<Record> wholeColumn(const QString& name, Access access, long long min, long long max) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                long long value = 0;
                // The value goes to a local first, so a refused cell leaves the field as it was.
                if (auto why = CellText::whole(cell, min, max, value)) return why;
                using Field = std::remove_reference_t<decltype(access(r))>;
                access(r) = static_cast<Field>(value);
                return std::nullopt;
            },
            [=](const Record& r) { return QString::number(static_cast<long long>(access(r))); }};
}

// A DECIMAL field without places, read and written as a whole number.
template <class Record, class Access>
CsvColumn<Record> decimalColumn(const QString& name, Access access, long long min, long long max) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                long long value = 0;
                if (auto why = CellText::whole(cell, min, max, value)) return why;
                access(r) = Decimal(value);
                return std::nullopt;
            },
            [=](const Record& r) { return QString::number(access(r).truncated()); }};
}

// A slope: whole, 55 to 155, or 0 (none given: a nine's own slope is then
// derived from the tee's).
template <class Record, class Access> CsvColumn<Record> slopeColumn(const QString& name, Access access) {
    // Name and writer come from decimalColumn; only the reader is replaced, since a plain range of
    // 0 to 155 would let 1 to 54 through. With the test below, 54 is refused while 0 and 55 are
    // taken.
    CsvColumn<Record> column = decimalColumn<Record>(name, access, 0, 155);
    column.read = [=](Record& r, const QString& cell) -> std::optional<QString> {
        long long value = 0;
        if (auto why = CellText::whole(cell, 0, 155, value)) return why;
        if (value != 0 && value < 55)
            return QStringLiteral("\"%1\" is not a slope from 55 to 155 (or 0)").arg(cell);
        access(r) = Decimal(value);
        return std::nullopt;
    };
    return column;
}

// A rating with one place, 0 (not rated) to 99.9.
template <class Record, class Access> CsvColumn<Record> ratingColumn(const QString& name, Access access) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                const QString t = cell.trimmed();
                // A blank cell is taken as 0 and never reaches Decimal::parse.
                const auto value = t.isEmpty() ? std::optional<Decimal>(Decimal(0)) : Decimal::parse(t);
                // The empty optional has to be tested first, as the later tests dereference it.
                // Comparing the value with its rounded self refuses further places instead of
                // dropping them: 71.25 differs from its one-place form, 71.2 does not.
                if (!value || value->isNegative() ||
                    !value->fits(CourseRatingShape.digits, CourseRatingShape.places) ||
                    value->rounded(CourseRatingShape.places) != *value)
                    return QStringLiteral("\"%1\" is not a rating from 0.0 to 99.9 with at most one place")
                        .arg(cell);
                access(r) = value->rounded(CourseRatingShape.places);
                return std::nullopt;
            },
            [=](const Record& r) { return access(r).toString(CourseRatingShape.places); }};
}

// The stroke index of each hole: 1 to 18, each number on one hole only
// (blank: none). A number met again names the hole that has it already.
void addStrokeIndexes(std::vector<CsvColumn<CourseRecord>>& columns) {
    for (int h = 0; h < HoleCount; ++h) {
        const auto i = static_cast<std::size_t>(h);
        // The range starts at 0, not 1, so that a hole without a stroke index can be read; the
        // search for duplicates below passes over 0.
        CsvColumn<CourseRecord> column = wholeColumn<CourseRecord>(
            QStringLiteral("SI") + QString::number(h + 1), [=](auto& r) -> auto& { return r.SI[i]; }, 0,
            HoleCount);
        // The plain reader is copied before column.read is overwritten, and the new reader
        // captures that copy to do the range check.
        const auto readNumber = column.read;
        column.read = [=](CourseRecord& r, const QString& cell) -> std::optional<QString> {
            // Cleared first, so a cell that readNumber refuses leaves 0 here and not an earlier
            // number.
            r.SI[i] = 0;
            if (auto why = readNumber(r, cell)) return why;
            // All other holes are compared, later ones included, so numbers already in the record
            // count as well as those just read. With 7 on hole 1, a 7 for hole 2 is refused and
            // the message names hole 1.
            for (std::size_t other = 0; other < r.SI.size(); ++other)
                if (other != i && r.SI[i] != 0 && r.SI[other] == r.SI[i])
                    return QStringLiteral("stroke index %1 of hole %2 is already the stroke index of hole %3")
                        .arg(QString::number(r.SI[i]), QString::number(h + 1), QString::number(other + 1));
            return std::nullopt;
        };
        columns.push_back(std::move(column));
    }
}

// The width is the limit handed to CellText::text, and the field is assigned only when that gives
// no reason against the cell.
template <class Record, class Access>
CsvColumn<Record> textColumn(const QString& name, Access access, int width) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                QString value;
                if (auto why = CellText::text(cell, width, value)) return why;
                access(r) = value;
                return std::nullopt;
            },
            [=](const Record& r) { return access(r).str(); }};
}

// Adds one column per hole. Names count from 1 and the array from 0, so STROKES1 reads and writes
// STROKES[0]. The index and the series accessor are captured by value, because the columns are
// used long after this loop has ended.
template <class Record, class Series>
void addHoles(std::vector<CsvColumn<Record>>& columns, const char* base, Series series, long long min,
              long long max) {
    for (int h = 0; h < HoleCount; ++h) {
        const auto i = static_cast<std::size_t>(h);
        columns.push_back(wholeColumn<Record>(
            QLatin1String(base) + QString::number(h + 1), [=](auto& r) -> auto& { return series(r)[i]; }, min,
            max));
    }
}

std::vector<CsvColumn<ScorewellRecord>> makeRoundColumns() {
    using R = ScorewellRecord;
    std::vector<CsvColumn<R>> c;
    c.push_back(textColumn<R>(
        QStringLiteral("COURSE"), [](auto& r) -> auto& { return r.COURSE; }, 40));
    c.push_back(textColumn<R>(
        QStringLiteral("TEES"), [](auto& r) -> auto& { return r.TEES; }, 30));
    // The record keeps its date as text, so a cell passes through a day number both ways:
    // CellText::date and toText when reading, fromText and isoDate when writing. A stored text
    // that yields no day number is written as day 0.
    c.push_back({QStringLiteral("DATE"),
                 [](R& r, const QString& cell) -> std::optional<QString> {
                     std::int32_t day = 0;
                     if (auto why = CellText::date(cell, day)) return why;
                     r.DATE = DayNumber::toText(day);
                     return std::nullopt;
                 },
                 [](const R& r) { return CellText::isoDate(DayNumber::fromText(r.DATE).value_or(0)); }});
    c.push_back(wholeColumn<R>(
        QStringLiteral("MONEY"), [](auto& r) -> auto& { return r.MONEY; }, 0, 32767));
    addHoles<R>(
        c, "STROKES", [](auto& r) -> auto& { return r.STROKES; }, 0, 99);
    // The columns are named PUTTS1 onward but fill HOLEPUTTS. The round's own PUTTS, like SCORE,
    // is a total that completeImportedRound derives from the holes, so neither has a column here.
    addHoles<R>(
        c, "PUTTS", [](auto& r) -> auto& { return r.HOLEPUTTS; }, 0, 99);
    addHoles<R>(
        c, "DRIVE", [](auto& r) -> auto& { return r.DRIVE; }, 0, 999);
    // From here to LOST the hole values are marks of 0 or 1, not counts, so a 2 is refused.
    addHoles<R>(
        c, "FAIRWAY", [](auto& r) -> auto& { return r.FAIRWAY; }, 0, 1);
    addHoles<R>(
        c, "GREEN", [](auto& r) -> auto& { return r.GREEN; }, 0, 1);
    addHoles<R>(
        c, "SAND", [](auto& r) -> auto& { return r.SAND; }, 0, 1);
    addHoles<R>(
        c, "WATER", [](auto& r) -> auto& { return r.WATER; }, 0, 1);
    addHoles<R>(
        c, "OOB", [](auto& r) -> auto& { return r.OOB; }, 0, 1);
    addHoles<R>(
        c, "LOST", [](auto& r) -> auto& { return r.LOST; }, 0, 1);
    // Gives GRAPHICFILE1 to GRAPHICFILE3 for array places 0 to 2.
    for (int n = 0; n < 3; ++n) {
        const auto i = static_cast<std::size_t>(n);
        c.push_back(textColumn<R>(
            QStringLiteral("GRAPHICFILE") + QString::number(n + 1),
            [=](auto& r) -> auto& { return r.GRAPHICFILE[i]; }, 180));
    }
    // The only whole-number round column that takes a negative value: -1 to 3.
    c.push_back(wholeColumn<R>(
        QStringLiteral("PCC"), [](auto& r) -> auto& { return r.PCC; }, -1, 3));
    c.push_back(wholeColumn<R>(
        QStringLiteral("NOTFORHANDICAP"), [](auto& r) -> auto& { return r.NOTFORHANDICAP; }, 0, 1));
    return c;
}

std::vector<CsvColumn<CourseRecord>> makeCourseColumns() {
    using R = CourseRecord;
    std::vector<CsvColumn<R>> c;
    c.push_back(textColumn<R>(
        QStringLiteral("COURSENAME"), [](auto& r) -> auto& { return r.COURSENAME; }, 80));
    c.push_back(textColumn<R>(
        QStringLiteral("TEES"), [](auto& r) -> auto& { return r.TEES; }, 30));
    // The upper limit comes from CourseParShape, so it moves with the shape. RATING is whole here,
    // unlike COURSERATING below, which may have one place.
    c.push_back(decimalColumn<R>(
        QStringLiteral("RATING"), [](auto& r) -> auto& { return r.RATING; }, 0,
        largestWhole(CourseParShape)));
    c.push_back(decimalColumn<R>(
        QStringLiteral("LENGTH"), [](auto& r) -> auto& { return r.LENGTH; }, 0, 99999));
    // These do not clash with the single LENGTH column above, as addHoles puts the hole number
    // after the name. The range is that of a signed 16-bit number, so negative lengths are read as
    // well.
    addHoles<R>(
        c, "LENGTH", [](auto& r) -> auto& { return r.HOLELENGTH; }, -32768, 32767);
    addHoles<R>(
        c, "HAND", [](auto& r) -> auto& { return r.HAND; }, 0, 255);
    c.push_back(decimalColumn<R>(
        QStringLiteral("PAR"), [](auto& r) -> auto& { return r.PAR; }, 0, 999));
    c.push_back(slopeColumn<R>(
        QStringLiteral("SLOPE"), [](auto& r) -> auto& { return r.SLOPE; }));
    c.push_back(textColumn<R>(
        QStringLiteral("CUSTOM"), [](auto& r) -> auto& { return r.CUSTOM; }, 50));
    c.push_back(ratingColumn<R>(
        QStringLiteral("COURSERATING"), [](auto& r) -> auto& { return r.COURSERATING; }));
    c.push_back(ratingColumn<R>(
        QStringLiteral("FRONTRATING"), [](auto& r) -> auto& { return r.FRONTRATING; }));
    c.push_back(slopeColumn<R>(
        QStringLiteral("FRONTSLOPE"), [](auto& r) -> auto& { return r.FRONTSLOPE; }));
    c.push_back(ratingColumn<R>(
        QStringLiteral("BACKRATING"), [](auto& r) -> auto& { return r.BACKRATING; }));
    c.push_back(slopeColumn<R>(
        QStringLiteral("BACKSLOPE"), [](auto& r) -> auto& { return r.BACKSLOPE; }));
    // Stroke indexes need their own function and not addHoles, since each reader also looks at the
    // other holes of the record.
    addStrokeIndexes(c);
    return c;
}

} // namespace

const std::vector<CsvColumn<ScorewellRecord>>& roundColumns() {
    // Built once, at the first call. The vector is const and lives until the process ends, so a
    // caller may keep the reference or pointers to its columns.
    static const std::vector<CsvColumn<ScorewellRecord>> columns = makeRoundColumns();
    return columns;
}

const std::vector<CsvColumn<CourseRecord>>& courseColumns() {
    static const std::vector<CsvColumn<CourseRecord>> columns = makeCourseColumns();
    return columns;
}

} // namespace scorewell::cli
