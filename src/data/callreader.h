#pragma once

#include "data/fieldreader.h"
#include "data/recordchecksum.h"
#include "data/recordfilelayout.h"
#include "data/rowvalues.h"
#include "data/runfields.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace scorewell {

// The fields one call of the row function holds, worked out once from the
// layout: each row, the call reads its arguments straight into their
// fields, without a visit of the whole layout that passes over the fields
// the other calls hold. The first call also clears the fields the pass
// does not read, so nothing of an earlier record stays in the buffer.
// Where the read holds every field, each value the call holds also goes
// into the record's checksum as it is read, once and in layout order.
template <class Record> class CallReader {
public:
    CallReader(const std::uint8_t* chosen, const std::vector<int>& argumentOf, bool clearsOthers,
               ReadColumns columns) {
        const Record probe{};
        Planner planner{reinterpret_cast<const char*>(&probe),
                        chosen,
                        argumentOf.data(),
                        clearsOthers,
                        columns.everyField,
                        m_steps,
                        m_clears,
                        columns.everyField ? columns.firstField : 1};
        RecordLayout<Record>::visit(probe, planner);
    }

    // The first value of the call that does not fit its field is noted in
    // `misfit`; each value goes into `sum` where there is one.
    void read(sqlite3_value** values, Record& record, std::optional<Misfit>& misfit,
              FieldsChecksum* sum) const {
        char* base = reinterpret_cast<char*>(&record);
        for (const Step& clearing : m_clears)
            clearing.take(clearing, values, base + clearing.offset, misfit, nullptr);
        for (const Step& step : m_steps)
            step.take(step, values, base + step.offset, misfit, sum);
    }
    // Only the values' checksum, for a record the screen passed over.
    void sumOnly(sqlite3_value** values, FieldsChecksum& sum) const {
        for (const Step& step : m_steps)
            for (int i = 0; i < step.count; ++i)
                sum.add(values[step.argument + i]);
    }

private:
    // One field, or a run of the fields of one series that lie side by side
    // in the record and in the arguments (or, for the checksum alone, of
    // any fields side by side in the arguments).
    struct Step {
        void (*take)(const Step&, sqlite3_value**, void* field, std::optional<Misfit>&, FieldsChecksum*);
        std::ptrdiff_t offset; // of the field in the record
        int argument;
        int column; // in the read
        const char* name;
        int hole;
        DecimalShape shape;
        int count = 1;
    };
    using Take = decltype(Step::take);

    template <class Read>
    static void readOne(const Step& step, sqlite3_value** values, std::optional<Misfit>& misfit,
                        FieldsChecksum* sum, const Read& read) {
        FieldReader<OneValue> reader{OneValue{values[step.argument]}, step.column, std::nullopt};
        read(reader);
        if (reader.misfit && !misfit) misfit = std::move(reader.misfit);
        if (sum) sum->add(values[step.argument]);
    }
    // The reads of every row's hole series, kept short.
    template <class T>
    static void readIntegers(const Step& step, sqlite3_value** values, void* field,
                             std::optional<Misfit>& misfit, FieldsChecksum* sum) {
        T* value = static_cast<T*>(field);
        for (int i = 0; i < step.count; ++i) {
            sqlite3_value* held = values[step.argument + i];
            const bool integer = sqlite3_value_type(held) == SQLITE_INTEGER;
            const long long stored = sqlite3_value_int64(held);
            if (integer && stored >= std::numeric_limits<T>::min() && stored <= std::numeric_limits<T>::max())
                [[likely]]
                value[i] = static_cast<T>(stored);
            else
                readMisfit<T>(step, i, values, value[i], misfit);
            if (!sum) continue;
            if (integer) [[likely]]
                sum->addInteger(stored);
            else
                sum->add(held);
        }
    }
    // A value out of range or of another type is left to the field reader, which notes it.
    template <class T>
    [[gnu::cold, gnu::noinline]] static void readMisfit(const Step& series, int i, sqlite3_value** values,
                                                        T& value, std::optional<Misfit>& misfit) {
        Step step = series;
        step.argument += i;
        step.column += i;
        step.hole += i;
        readOne(step, values, misfit, nullptr, [&](auto& r) { r.integer(step.name, step.hole, value); });
    }
    template <int Width>
    static void readText(const Step& step, sqlite3_value** values, void* field, std::optional<Misfit>& misfit,
                         FieldsChecksum* sum) {
        readOne(step, values, misfit, sum,
                [&](auto& r) { r.text(step.name, step.hole, *static_cast<FixedText<Width>*>(field)); });
    }
    static void readDecimal(const Step& step, sqlite3_value** values, void* field,
                            std::optional<Misfit>& misfit, FieldsChecksum* sum) {
        readOne(step, values, misfit, sum,
                [&](auto& r) { r.decimal(step.name, step.hole, *static_cast<Decimal*>(field), step.shape); });
    }
    // A value of a field the pass does not read: into the checksum alone.
    static void sumAlone(const Step& step, sqlite3_value** values, void*, std::optional<Misfit>&,
                         FieldsChecksum* sum) {
        if (!sum) return;
        for (int i = 0; i < step.count; ++i)
            sum->add(values[step.argument + i]);
    }
    template <class Field>
    static void clear(const Step&, sqlite3_value**, void* field, std::optional<Misfit>&, FieldsChecksum*) {
        *static_cast<Field*>(field) = Field{};
    }

    struct Planner {
        const char* base;
        const std::uint8_t* chosen;
        const int* argumentOf;
        bool clearsOthers;
        bool everyField; // the read holds the fields not chosen too
        std::vector<Step>& steps;
        std::vector<Step>& clears;
        int column;

        // `joins`: the field may join the step of the series' hole before it.
        template <class Field>
        void add(const Field& field, Take read, Take clearing, const char* name, int hole, DecimalShape shape,
                 bool joins = false) {
            const std::ptrdiff_t offset = reinterpret_cast<const char*>(&field) - base;
            const bool isChosen = *chosen++ != 0;
            const int at = isChosen || everyField ? column++ : 0;
            if (!isChosen) {
                if (clearsOthers) clears.push_back({clearing, offset, 0, 0, name, hole, shape});
                if (everyField && argumentOf[at] >= 0) {
                    // Fields side by side in the arguments share one step of the checksum.
                    if (!steps.empty() && steps.back().take == &sumAlone &&
                        steps.back().argument + steps.back().count == argumentOf[at])
                        ++steps.back().count;
                    else
                        steps.push_back({&sumAlone, 0, argumentOf[at], at, name, hole, shape});
                }
                return;
            }
            if (argumentOf[at] < 0) return;
            // The next hole of a series read just before joins its step.
            if (joins && hole > 1 && !steps.empty()) {
                Step& last = steps.back();
                if (last.take == read && last.name == name && last.hole + last.count == hole &&
                    last.offset + last.count * static_cast<std::ptrdiff_t>(sizeof(Field)) == offset &&
                    last.argument + last.count == argumentOf[at] && last.column + last.count == at) {
                    ++last.count;
                    return;
                }
            }
            steps.push_back({read, offset, argumentOf[at], at, name, hole, shape});
        }
        template <class T> void integer(const char* name, int hole, const T& value) {
            add(value, &readIntegers<T>, &clear<T>, name, hole, {}, true);
        }
        template <int Width> void text(const char* name, int hole, const FixedText<Width>& value) {
            add(value, &readText<Width>, &clear<FixedText<Width>>, name, hole, {});
        }
        void decimal(const char* name, int hole, const Decimal& value, DecimalShape shape) {
            add(value, &readDecimal, &clear<Decimal>, name, hole, shape);
        }
    };

    std::vector<Step> m_steps;  // in the order of the arguments
    std::vector<Step> m_clears; // of the fields the pass does not read
};

} // namespace scorewell
