#include "cli/recordcolumns.h"

#include "common/daynumber.h"

#include <type_traits>

namespace scorewell::cli {

namespace {

template <class Record, class Access>
CsvColumn<Record> wholeColumn(const QString& name, Access access, long long min, long long max) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                long long value = 0;
                if (auto why = CellText::whole(cell, min, max, value))
                    return why;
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
                if (auto why = CellText::whole(cell, min, max, value))
                    return why;
                access(r) = Decimal(value);
                return std::nullopt;
            },
            [=](const Record& r) { return QString::number(access(r).truncated()); }};
}

template <class Record, class Access>
CsvColumn<Record> textColumn(const QString& name, Access access, int width) {
    return {name,
            [=](Record& r, const QString& cell) -> std::optional<QString> {
                QString value;
                if (auto why = CellText::text(cell, width, value))
                    return why;
                access(r) = value;
                return std::nullopt;
            },
            [=](const Record& r) { return access(r).str(); }};
}

template <class Record, class Series>
void addHoles(std::vector<CsvColumn<Record>>& columns, const char* base, Series series, long long min,
              long long max) {
    for (int h = 0; h < HoleCount; ++h) {
        const auto i = static_cast<std::size_t>(h);
        columns.push_back(wholeColumn<Record>(QLatin1String(base) + QString::number(h + 1),
                                              [=](auto& r) -> auto& { return series(r)[i]; }, min, max));
    }
}

std::vector<CsvColumn<ScorewellRecord>> makeRoundColumns() {
    using R = ScorewellRecord;
    std::vector<CsvColumn<R>> c;
    c.push_back(textColumn<R>(QStringLiteral("COURSE"), [](auto& r) -> auto& { return r.COURSE; }, 40));
    c.push_back(textColumn<R>(QStringLiteral("TEES"), [](auto& r) -> auto& { return r.TEES; }, 30));
    c.push_back({QStringLiteral("DATE"),
                 [](R& r, const QString& cell) -> std::optional<QString> {
                     std::int32_t day = 0;
                     if (auto why = CellText::date(cell, day))
                         return why;
                     r.DATE = DayNumber::toText(day);
                     return std::nullopt;
                 },
                 [](const R& r) { return CellText::isoDate(DayNumber::fromText(r.DATE).value_or(0)); }});
    c.push_back(wholeColumn<R>(QStringLiteral("MONEY"), [](auto& r) -> auto& { return r.MONEY; }, 0, 32767));
    addHoles<R>(c, "STROKES", [](auto& r) -> auto& { return r.STROKES; }, 0, 99);
    addHoles<R>(c, "PUTTS", [](auto& r) -> auto& { return r.HOLEPUTTS; }, 0, 99);
    addHoles<R>(c, "DRIVE", [](auto& r) -> auto& { return r.DRIVE; }, 0, 999);
    addHoles<R>(c, "FAIRWAY", [](auto& r) -> auto& { return r.FAIRWAY; }, 0, 1);
    addHoles<R>(c, "GREEN", [](auto& r) -> auto& { return r.GREEN; }, 0, 1);
    addHoles<R>(c, "SAND", [](auto& r) -> auto& { return r.SAND; }, 0, 1);
    addHoles<R>(c, "WATER", [](auto& r) -> auto& { return r.WATER; }, 0, 1);
    addHoles<R>(c, "OOB", [](auto& r) -> auto& { return r.OOB; }, 0, 1);
    addHoles<R>(c, "LOST", [](auto& r) -> auto& { return r.LOST; }, 0, 1);
    for (int n = 0; n < 3; ++n) {
        const auto i = static_cast<std::size_t>(n);
        c.push_back(textColumn<R>(QStringLiteral("GRAPHICFILE") + QString::number(n + 1),
                                  [=](auto& r) -> auto& { return r.GRAPHICFILE[i]; }, 180));
    }
    return c;
}

std::vector<CsvColumn<CourseRecord>> makeCourseColumns() {
    using R = CourseRecord;
    std::vector<CsvColumn<R>> c;
    c.push_back(textColumn<R>(QStringLiteral("COURSENAME"), [](auto& r) -> auto& { return r.COURSENAME; }, 80));
    c.push_back(textColumn<R>(QStringLiteral("TEES"), [](auto& r) -> auto& { return r.TEES; }, 30));
    c.push_back(decimalColumn<R>(QStringLiteral("RATING"), [](auto& r) -> auto& { return r.RATING; }, 0,
                                 largestWhole(CourseParShape)));
    c.push_back(decimalColumn<R>(QStringLiteral("LENGTH"), [](auto& r) -> auto& { return r.LENGTH; }, 0, 99999));
    addHoles<R>(c, "LENGTH", [](auto& r) -> auto& { return r.HOLELENGTH; }, -32768, 32767);
    addHoles<R>(c, "HAND", [](auto& r) -> auto& { return r.HAND; }, 0, 255);
    c.push_back(decimalColumn<R>(QStringLiteral("PAR"), [](auto& r) -> auto& { return r.PAR; }, 0, 999));
    c.push_back(decimalColumn<R>(QStringLiteral("SLOPE"), [](auto& r) -> auto& { return r.SLOPE; }, 0, 999));
    c.push_back(textColumn<R>(QStringLiteral("CUSTOM"), [](auto& r) -> auto& { return r.CUSTOM; }, 50));
    return c;
}

} // namespace

const std::vector<CsvColumn<ScorewellRecord>>& roundColumns() {
    static const std::vector<CsvColumn<ScorewellRecord>> columns = makeRoundColumns();
    return columns;
}

const std::vector<CsvColumn<CourseRecord>>& courseColumns() {
    static const std::vector<CsvColumn<CourseRecord>> columns = makeCourseColumns();
    return columns;
}

} // namespace scorewell::cli
