/*
 * Computes where the main window's controls go when the window is wider than its design. A caller
 * gets the factor from the width, then passes it with the design placements to receive scaled ones
 * in the same order. Some controls scale from bases of their own, a numbered range scales from its
 * design position, and the rest keep their place. Products are worked out in Decimal and become
 * double only at the end.
 */
#include "ui/main/layoutscaling.h"

#include "ui/main/mainwindowcontrols.h"

namespace scorewell {

namespace {

double times(const Decimal& base, const Decimal& M) {
    return (base * M).toDouble();
}

// Decimal of a design coordinate; design positions are whole or tenths.
Decimal decimalOf(double value) {
    // Adding half a unit away from zero makes the cast round instead of cut: 7.3 gives 730.5, cut
    // to 730, which with two places is 7.30.
    return Decimal::fromMantissa(static_cast<__int128>(value * 100 + (value < 0 ? -0.5 : 0.5)), 2);
}

// A control with its own bases (x, y, width, height; 0 size = keep).
struct Bases {
    Decimal x;
    Decimal y;
    Decimal width;
    Decimal height;
};

// These bases replace the x and y of the design placement; a control without any gets no value.
std::optional<Bases> ownBases(int control) {
    switch (static_cast<MainControl>(control)) {
    case MainControl::SHEET:
        return Bases{3, 3, 417, 256};
    case MainControl::GOLFLIST:
        return Bases{9, 73, 185, 152};
    case MainControl::PANEL:
        return Bases{199, 20, 215, 235};
    case MainControl::GHOLE:
        // The x base is 300 and the y base 150 * 1.1 = 165; the zeros leave the size alone.
        return Bases{300, Decimal(150) * Decimal::fromMantissa(11, 1), 0, 0};
    case MainControl::TOTSTATS:
        return Bases{Decimal(220) * Decimal::fromMantissa(105, 2), 25, 0, 0};
    default:
        return std::nullopt;
    }
}

// Relies on the control numbers from LISTTITLE to ADDBUTTON3 being one unbroken range; both ends
// are included.
bool movesWithDesignPosition(int control) {
    return control >= number(MainControl::LISTTITLE) && control <= number(MainControl::ADDBUTTON3);
}

// The statistics panel numbers each label just before its value.
bool isStatisticsValue(int control) {
    // Counted from FIRSTSTATISTIC, labels have even offsets and values odd ones, so a number
    // inserted into the range would swap the two.
    return control > number(MainControl::FIRSTSTATISTIC) && control <= number(MainControl::LASTSTATISTIC) &&
           (control - number(MainControl::FIRSTSTATISTIC)) % 2 == 1;
}

// The result points into `design` and is valid only as long as that vector is unchanged.
const ControlPlacement* placementOf(const std::vector<ControlPlacement>& design, int control) {
    for (const ControlPlacement& p : design)
        if (p.number == control) return &p;
    return nullptr;
}

} // namespace

std::optional<Decimal> layoutScaleFactor(int widthUnits) {
    // At the design width or below there is no factor, so the layout is never shrunk.
    if (widthUnits <= MainWindowDesignWidth) return std::nullopt;
    // Rounded to two places: a window half as wide again as the design gives 1.50.
    return (Decimal(widthUnits) / Decimal(MainWindowDesignWidth)).rounded(2);
}

std::vector<ControlPlacement> scaledPlacements(const std::vector<ControlPlacement>& design,
                                               const Decimal& M) {
    std::vector<ControlPlacement> placed;
    placed.reserve(design.size());
    for (const ControlPlacement& control : design) {
        // Starts from the unscaled position with no size, which is what a control outside both
        // groups below keeps.
        ControlPlacement p{control.number, control.x, control.y, std::nullopt, std::nullopt};
        if (const auto bases = ownBases(control.number)) {
            // With a factor of 1.5 the sheet's x of 3 becomes 4.5 and its width of 417 becomes
            // 625.5.
            p.x = times(bases->x, M);
            p.y = times(bases->y, M);
            if (!bases->width.isZero()) p.width = times(bases->width, M);
            if (!bases->height.isZero()) p.height = times(bases->height, M);
        } else if (movesWithDesignPosition(control.number)) {
            p.x = times(decimalOf(control.x), M);
            p.y = times(decimalOf(control.y), M);
            // A value stays at its design distance from its label: spread
            // apart, the two would no longer read as one line.
            const ControlPlacement* label =
                isStatisticsValue(control.number) ? placementOf(design, control.number - 1) : nullptr;
            // With a label at 200, its value at 250 and a factor of 1.5, the value lands at 300 +
            // 50 = 350 instead of 375. Without a label in the design it keeps the plain scaled x.
            if (label)
                p.x = (decimalOf(label->x) * M + decimalOf(control.x) - decimalOf(label->x)).toDouble();
        }
        placed.push_back(p);
    }
    return placed;
}

} // namespace scorewell
