#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace scorewell {

// List orders, the values of LISTBYSCORE.
enum ListOrder : std::uint8_t { ByCourse = 1, ByScore = 2, ByDate = 3 };

// Fields of a round-list entry the list box shows.
enum class ListField { Course = 1, Score = 2, Date = 3 };

// One column of the round list box: left-justified, `width` in dialog
// units, shown through `picture`; the first column is indented by 1 unit.
struct ListColumn {
    QString header;
    int width = 0;
    QString picture;
    ListField field = ListField::Course;

    friend bool operator==(const ListColumn&, const ListColumn&) = default;
};

using ListFormat = std::array<ListColumn, 3>;

// The list box format for a LISTBYSCORE value (anything but 1 or 2 is date order).
ListFormat listFormatFor(std::uint8_t LISTBYSCORE);

} // namespace scorewell
