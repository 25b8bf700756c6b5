/*
 * Supplies the picture, footer and hole grid that several layouts can share, as ready elements in
 * thousandths of an inch.
 */
#include "reports/reportlayout.h"

#include "gui/builtinresources.h"

namespace scorewell::layout {

// Loaded on the first call and kept; later calls share its pixels.
QImage holePicture() {
    static const QImage picture = builtinPicture(u"wHOLE.BMP");
    return picture;
}

Band pageNumberFooter() {
    Band footer{{1000, 9700}, {6000, 219}, {}};
    footer.elements.push_back(BandElement::pageNumberAt(5240, 31, 698, 135).withFont(arial(8)));
    return footer;
}

void addHoleGrid(Band& band, int top, int rows, bool filled) {
    const int height = 300 * rows;
    // The box goes in before the lines, so a white fill does not cover them.
    band.elements.push_back(
        BandElement::boxAt(10, top, 5980, height, filled ? std::optional<QRgb>(White) : std::nullopt));
    for (int row = 1; row < rows; ++row)
        band.elements.push_back(BandElement::lineAt(10, top + 300 * row, 5980, 0));
    // Nine lines, at 580, 1180 and so on to 5380.
    for (int x = 580; x <= 5380; x += 600)
        band.elements.push_back(BandElement::lineAt(x, top, 0, height));
}

} // namespace scorewell::layout
