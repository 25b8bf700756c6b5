/*
 * Puts the column that names the list order first of the three; widths differ in date order, where
 * Date has 50 and Score 40 instead of 40 and 45.
 */
#include "lists/listformat.h"

namespace scorewell {

ListFormat listFormatFor(std::uint8_t LISTBYSCORE) {
    const ListColumn course{QStringLiteral("Course"), 180, QStringLiteral("s55"), ListField::Course};
    switch (LISTBYSCORE) {
    case ByCourse:
        return {course,
                {QStringLiteral("Score"), 45, QStringLiteral("n3"), ListField::Score},
                {QStringLiteral("Date"), 40, QStringLiteral("d01"), ListField::Date}};
    case ByScore:
        // The type is spelled out because a bare brace here would open the inner array of
        // ListFormat.
        return {ListColumn{QStringLiteral("Score"), 45, QStringLiteral("n3"), ListField::Score},
                course,
                {QStringLiteral("Date"), 40, QStringLiteral("d01"), ListField::Date}};
    default:
        return {ListColumn{QStringLiteral("Date"), 50, QStringLiteral("d01"), ListField::Date},
                {QStringLiteral("Score"), 40, QStringLiteral("n3"), ListField::Score},
                course};
    }
}

} // namespace scorewell
