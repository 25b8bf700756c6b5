#pragma once

#include "data/recordfilelayout.h"

#include <functional>
#include <vector>

namespace scorewell {

// A choice among the fields of Record, named by their members (a series
// member such as &ScorewellRecord::STROKES stands for all 18 of its fields),
// for a read that needs only some of them. It is held as one flag per field
// in layout order.
template <class Record> class RecordFields {
public:
    template <class... T> explicit RecordFields(T Record::*... members) { include(members...); }

    // This choice and the given members besides.
    template <class... T> RecordFields with(T Record::*... members) const {
        RecordFields more = *this;
        more.include(members...);
        return more;
    }

    // One flag per field, in layout order.
    const std::vector<bool>& chosen() const { return m_chosen; }

    friend bool operator==(const RecordFields&, const RecordFields&) = default;

private:
    // Marks each field of the layout that lies inside one of the members of
    // a probe record.
    struct Marker {
        const Record& probe;
        std::vector<std::pair<const char*, const char*>> members;
        std::vector<bool>& chosen;
        std::size_t index = 0;

        void mark(const void* field) {
            const auto* at = static_cast<const char*>(field);
            const std::less<const char*> before;
            if (index == chosen.size()) chosen.push_back(false);
            for (const auto& [begin, end] : members)
                if (!before(at, begin) && before(at, end)) chosen[index] = true;
            ++index;
        }
        template <class T> void integer(const char*, int, const T& value) { mark(&value); }
        template <class T> void text(const char*, int, const T& value) { mark(&value); }
        void decimal(const char*, int, const Decimal& value, DecimalShape) { mark(&value); }
    };

    template <class... T> void include(T Record::*... members) {
        const Record probe{};
        Marker marker{probe, {}, m_chosen};
        (marker.members.emplace_back(reinterpret_cast<const char*>(&(probe.*members)),
                                     reinterpret_cast<const char*>(&(probe.*members)) + sizeof(T)),
         ...);
        RecordLayout<Record>::visit(probe, marker);
    }

    std::vector<bool> m_chosen;
};

// A test a pass in runs makes of each record on a few of its fields before
// it reads the others. A record it passes over reaches the visitor with
// only the tested fields read and the others cleared, so that a load reads
// no further into the records it will not list. The tested fields must be
// among those the pass reads.
template <class Record> struct RecordScreen {
    RecordFields<Record> tested;
    std::function<bool(const Record&)> passOver;
};

} // namespace scorewell
