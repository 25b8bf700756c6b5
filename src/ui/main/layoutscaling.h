#pragma once

#include "common/decimal.h"

#include <optional>
#include <vector>

namespace scorewell {

// The main window is laid out for this width in dialog units.
inline constexpr int MainWindowDesignWidth = 429;

// Where a control of the main window stands, in dialog units. A missing
// width or height means the control keeps its size (its natural one, or
// the one another routine gives it).
struct ControlPlacement {
    int number = 0;
    double x = 0;
    double y = 0;
    std::optional<double> width;
    std::optional<double> height;

    friend bool operator==(const ControlPlacement&, const ControlPlacement&) = default;
};

// The scale factor M of RESOLUTION for a window `widthUnits` wide: the
// width divided by 429, rounded half away from zero to 2 places. nullopt
// when the quotient is not greater than 1 (no rescaling).
std::optional<Decimal> layoutScaleFactor(int widthUnits);

// Where RESOLUTION puts the controls for factor M, given their design
// placements: every position is multiplied by M, with the exceptions of
// the base table (larger sheet and panel, the photo box and the overall
// heading moved by their own bases) and the values of the statistics
// panel, which keep their design distance from their labels (the label
// is the control numbered just before). Sizes are kept except for the sheet,
// the round list and the panel. Tabs are never in `design`.
// The products are exact decimals; they are passed on unrounded, so the
// only rounding is the one to whole pixels.
std::vector<ControlPlacement> scaledPlacements(const std::vector<ControlPlacement>& design, const Decimal& M);

} // namespace scorewell
