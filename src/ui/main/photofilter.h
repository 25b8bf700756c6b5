#pragma once

#include <QString>

namespace scorewell {

// The filter of the photo file dialog ("name|patterns|..." pairs, patterns
// separated by ';'): the program's long-standing entries first, in their
// order, then one entry for every other picture format the image controls
// can show. A format spelt two ways (jpg and jpeg) lists both.
QString photoFilter();

} // namespace scorewell
