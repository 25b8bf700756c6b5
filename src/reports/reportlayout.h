#pragma once

#include "reports/reportdefinition.h"

#include <QImage>

namespace scorewell {

// Pieces the report layouts share.
namespace layout {

inline constexpr QRgb Green = 0x008000;
inline constexpr QRgb Red = 0xFF0000;
inline constexpr QRgb LightGrey = 0xE1E1E1; // red, green and blue 225
inline constexpr QRgb White = 0xFFFFFF;

inline FontSpec points(int size) {
    return FontSpec{std::nullopt, size, std::nullopt, std::nullopt};
}
inline FontSpec bold(int size = 10) {
    return FontSpec{std::nullopt, size, std::nullopt, BoldWeight};
}
inline FontSpec impact22() {
    return FontSpec{QStringLiteral("Impact"), 22, std::nullopt, NormalWeight};
}
inline FontSpec arial(int size) {
    return FontSpec{QStringLiteral("Arial"), size, std::nullopt, std::nullopt};
}
inline FontSpec greenBold() {
    return FontSpec{std::nullopt, 10, Green, BoldWeight};
}
inline FontSpec redBold() {
    return FontSpec{std::nullopt, 10, Red, BoldWeight};
}

// The built-in picture "wHOLE.BMP".
QImage holePicture();

// The footer with only the page number at 5240, 31 (Arial 8 pt), at 1000, 9700 on the page.
Band pageNumberFooter();

// A hole grid of `rows` rows of 300 at y `top` in its band: a box 5980 wide
// (filled white when `filled`), its row lines, and the label column with
// nine hole columns of 600.
void addHoleGrid(Band& band, int top, int rows, bool filled);

} // namespace layout

} // namespace scorewell
