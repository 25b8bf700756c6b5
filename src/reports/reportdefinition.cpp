/*
 * Builds the elements that report bands are made of and fills the gaps in an element's font. Each
 * builder starts from placed() and adds only what its kind needs, so font, justification and
 * transparency keep their defaults until the chained setters change them.
 */
#include "reports/reportdefinition.h"

namespace scorewell {

// Each part is taken over on its own: a spec with only weight 700 over Arial 10 gives Arial 10
// bold in the report's colour.
ItemFont FontSpec::completedFrom(const ItemFont& reportFont) const {
    ItemFont font = reportFont;
    if (face) font.face = *face;
    if (points) font.points = *points;
    if (colour) font.colour = *colour;
    if (weight) font.weight = *weight;
    return font;
}

namespace {

BandElement placed(BandElement::Kind kind, int x, int y, int width, int height) {
    BandElement e;
    e.kind = kind;
    e.position = {x, y};
    e.size = {width, height};
    return e;
}

} // namespace

BandElement BandElement::textAt(int x, int y, QString text, int width, int height) {
    BandElement e = placed(Kind::Text, x, y, width, height);
    e.text = std::move(text);
    return e;
}

// The function is stored, not called, so whatever it refers to must still exist when the band
// prints.
BandElement BandElement::fieldAt(int x, int y, QString picture, std::function<FieldValue()> value, int width,
                                 int height) {
    BandElement e = placed(Kind::Field, x, y, width, height);
    e.picture = Picture(picture);
    e.value = std::move(value);
    return e;
}

BandElement BandElement::pageNumberAt(int x, int y, int width, int height) {
    BandElement e = placed(Kind::PageNumber, x, y, width, height);
    e.picture = Picture(PageNumberPicture);
    return e;
}

// Size 0 by 0 stands for the picture's natural size.
BandElement BandElement::imageAt(int x, int y, QImage image) {
    BandElement e = placed(Kind::Image, x, y, 0, 0);
    e.image = std::move(image);
    return e;
}

BandElement BandElement::lineAt(int x, int y, int width, int height) {
    return placed(Kind::Line, x, y, width, height);
}

BandElement BandElement::boxAt(int x, int y, int width, int height, std::optional<QRgb> fill) {
    BandElement e = placed(Kind::Box, x, y, width, height);
    e.fill = fill;
    return e;
}

} // namespace scorewell
