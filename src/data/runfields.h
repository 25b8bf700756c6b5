#pragma once

#include "data/fieldreader.h"
#include "data/recordfields.h"
#include "data/recordfilelayout.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace scorewell {

inline std::vector<std::uint8_t> flagsOf(const std::vector<bool>& chosen) {
    return {chosen.begin(), chosen.end()};
}

// What the readers of a pass in runs read of each record: the chosen
// fields, screened first on the tested ones. A screen that tests a field
// the pass does not read is left out, so it never judges a cleared field.
template <class Record> struct RunFields {
    std::vector<std::uint8_t> chosen;
    std::vector<std::uint8_t> tested;
    const std::function<bool(const Record&)>* passOver = nullptr;

    RunFields(const std::vector<bool>& chosenFields, const RecordScreen<Record>* screen)
        : chosen(flagsOf(chosenFields)) {
        if (!screen || !screen->passOver) return;
        const std::vector<bool>& testedFields = screen->tested.chosen();
        if (testedFields.size() != chosenFields.size()) return;
        for (std::size_t i = 0; i < testedFields.size(); ++i)
            if (testedFields[i] && !chosenFields[i]) return;
        tested = flagsOf(testedFields);
        passOver = &screen->passOver;
    }
};

// Where the columns of a read hold the fields, after the position in
// column 0: the chosen fields one after the other from column 1; or, for a
// read whose reader checks each record's checksum itself (`everyField`), a
// copy of the tested fields from column 1 (which the screen reads first),
// then every field in layout order from `firstField`, then the checksum.
struct ReadColumns {
    bool everyField = false;
    int firstField = 1;
    int checksum = -1;
};

// The tested fields of a screen, read straight from their columns of a
// partial read into one record kept for them, which holds nothing else.
template <class Record, class Row> class TestedFields {
public:
    TestedFields(Record& record, const std::uint8_t* chosen, const std::uint8_t* tested,
                 ReadColumns columns) {
        Binder binder{m_reads, chosen, tested, columns.everyField};
        RecordLayout<Record>::visit(record, binder);
    }
    TestedFields(const TestedFields&) = delete;
    TestedFields& operator=(const TestedFields&) = delete;

    // False when a tested value does not fit its field.
    bool read(const Row& row) const {
        FieldReader<Row> reader{row, 1, std::nullopt};
        for (const auto& read : m_reads)
            read(reader);
        return !reader.misfit;
    }

private:
    using Read = std::function<void(FieldReader<Row>&)>;

    struct Binder {
        std::vector<Read>& reads;
        const std::uint8_t* chosen;
        const std::uint8_t* tested;
        bool copies; // the tested fields have columns of their own, in order
        int column = 1;

        // The column of the next field when it is tested, else 0.
        int take() {
            const bool isChosen = *chosen++ != 0;
            const bool isTested = *tested++ != 0;
            if (copies) return isTested ? column++ : 0;
            if (!isChosen) return 0;
            const int at = column++;
            return isTested ? at : 0;
        }
        template <class T> void integer(const char* name, int hole, T& value) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value](FieldReader<Row>& r) {
                    r.index = at;
                    r.integer(name, hole, value);
                });
        }
        template <int Width> void text(const char* name, int hole, FixedText<Width>& value) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value](FieldReader<Row>& r) {
                    r.index = at;
                    r.text(name, hole, value);
                });
        }
        void decimal(const char* name, int hole, Decimal& value, DecimalShape shape) {
            if (const int at = take())
                reads.push_back([at, name, hole, &value, shape](FieldReader<Row>& r) {
                    r.index = at;
                    r.decimal(name, hole, value, shape);
                });
        }
    };

    std::vector<Read> m_reads;
};

} // namespace scorewell
