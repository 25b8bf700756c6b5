/*
 * Edits a tee's ratings, slopes and stroke indexes on a private copy of the course. Each field is
 * bound to a member of that copy, and its setter refuses values that may not be stored. OK commits
 * the fields, checks that the stroke indexes are complete and only then accepts; the caller then
 * takes the result with course() and copyTeeRatings. Cancel leaves the caller's record as it was,
 * since the window does not write to it.
 */
#include "ui/course/teeratingswindow.h"

#include "gui/fontmap.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/fieldhint.h"
#include "ui/kit/picturelineedit.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace scorewell {

namespace {

constexpr int LowestSlope = 55;
constexpr int HighestSlope = 155;
constexpr int holesPerRow = 9;

// Nine columns of 18 units hold fields 16 wide: k = 0 starts at 70, and k = 8 at 214 ends at 230,
// inside the window's 250.
double holeX(int k) {
    return 70 + 18 * k;
}

// A slope from 55 to 155; a nine's may be 0, which takes the 18-hole one.
void bindSlope(PictureLineEdit& field, Decimal& slope, bool zeroDerives) {
    const QString range = QStringLiteral("a whole number from %1 to %2").arg(LowestSlope).arg(HighestSlope);
    field.setAccepts(zeroDerives ? QStringLiteral("0 (taken from the 18 holes), or ") + range + u'.'
                                 : QStringLiteral("A slope: ") + range + u'.');
    // Both functions keep references to the field and the slope, so the slope must live as long as
    // the field. Here it is a member of the window that owns the field.
    field.bind([&field, &slope] { return field.picture().format(slope); },
               [&field, &slope, zeroDerives](const QString& typed) {
                   const auto value = field.picture().parseWhole(typed);
                   if (!value) return false;
                   // 55 and 155 are accepted, 54 and 156 refused; 0 passes only for a nine. A
                   // refusal returns before the assignment, so the slope keeps its last good
                   // value.
                   const bool inRange = *value >= LowestSlope && *value <= HighestSlope;
                   if (!inRange && !(zeroDerives && *value == 0)) return false;
                   slope = Decimal(*value);
                   return true;
               });
}

// The shape limits digits and decimal places; no further range is checked here, so the text is a
// hint rather than a rule.
void bindRating(PictureLineEdit& field, Decimal& rating, const QString& accepts) {
    field.bindDecimal(rating, CourseRatingShape.digits, CourseRatingShape.places);
    field.setAccepts(accepts);
}

} // namespace

// These seven members are all that OK brings back. A rating field added to the window has to be
// added here too, or its edits are lost.
void copyTeeRatings(const CourseRecord& from, CourseRecord& to) {
    to.COURSERATING = from.COURSERATING;
    to.SLOPE = from.SLOPE;
    to.FRONTRATING = from.FRONTRATING;
    to.FRONTSLOPE = from.FRONTSLOPE;
    to.BACKRATING = from.BACKRATING;
    to.BACKSLOPE = from.BACKSLOPE;
    to.SI = from.SI;
}

TeeRatingsWindow::TeeRatingsWindow(const CourseRecord& course, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_course(course) {
    setObjectName(QStringLiteral("TEERATINGS"));
    setWindowTitle(QStringLiteral("Tee Ratings"));
    setFont(mappedFont(FontFace::SansSerif, 8));
    setModal(true);
    // Measured after setFont, because the units are derived from the dialog's current font.
    setFixedSize(DialogUnits(font()).size(250, 150));
    buildRatings();
    buildStrokeIndexes();

    const DialogUnits units(font());
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("RATINGSOK"));
    ok->setDefault(true);
    units.place(*ok, 136, 130, 50, 14);
    connect(ok, &QPushButton::clicked, this, &TeeRatingsWindow::okPressed);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("RATINGSCANCEL"));
    units.place(*cancel, 192, 130, 50, 14);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TeeRatingsWindow::buildRatings() {
    const DialogUnits units(font());
    const auto caption = [&](const QString& text, double x, double y) {
        auto* label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        units.move(*label, x, y + 1);
    };
    const auto entry = [&](const QString& name, QStringView picture, double x, double y) {
        auto* field = new PictureLineEdit(picture, this);
        field->setObjectName(name);
        units.place(*field, x, y, 24, 10);
        return field;
    };
    struct Line {
        const char* caption;
        const char* ratingName;
        Decimal CourseRecord::*rating;
        const char* slopeName;
        Decimal CourseRecord::*slope;
        bool nine;
    };
    // Each row names its two members through pointers to member, so one loop can bind the fields
    // of the 18 holes and of both nines. The last value marks a nine, for which a slope of 0 is
    // allowed.
    const Line lines[] = {
        {"Course rating:", "COU:COURSERATING", &CourseRecord::COURSERATING, "COU:SLOPE", &CourseRecord::SLOPE,
         false},
        {"Front nine rating:", "COU:FRONTRATING", &CourseRecord::FRONTRATING, "COU:FRONTSLOPE",
         &CourseRecord::FRONTSLOPE, true},
        {"Back nine rating:", "COU:BACKRATING", &CourseRecord::BACKRATING, "COU:BACKSLOPE",
         &CourseRecord::BACKSLOPE, true},
    };
    double y = 10;
    for (const Line& line : lines) {
        caption(QLatin1String(line.caption), 10, y);
        bindRating(*entry(QLatin1String(line.ratingName), u"n4.1", 80, y), m_course.*line.rating,
                   line.nine ? QStringLiteral("0 (taken from the 18 holes), or a rating such as 35.8.")
                             : QStringLiteral("0 (not rated), or a rating such as 71.3."));
        caption(QStringLiteral("Slope:"), 120, y);
        bindSlope(*entry(QLatin1String(line.slopeName), u"n3", 146, y), m_course.*line.slope, line.nine);
        // The rows stand at y = 10, 26 and 42, which leaves y at 58 for the note below them.
        y += 16;
    }
    caption(QStringLiteral("A nine's 0 takes its rating and slope from the 18 holes."), 10, y);
}

void TeeRatingsWindow::buildStrokeIndexes() {
    const DialogUnits units(font());
    auto* title = new QLabel(QStringLiteral("Stroke index:"), this);
    title->adjustSize();
    units.move(*title, 10, 82);
    for (int hole = 1; hole <= HoleCount; ++hole) {
        // Holes 1 to 9 give k = 0 to 8, and hole 10 starts again at 0 on the lower row.
        const int k = (hole - 1) % holesPerRow;
        const double y = hole <= holesPerRow ? 74 : 102;
        auto* number = new QLabel(QString::number(hole), this);
        number->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        number->setGeometry(units.x(holeX(k)), units.y(y), units.x(16), units.y(8));

        auto* field = new PictureLineEdit(u"n2", this);
        field->setObjectName(QStringLiteral("COU:SI%1").arg(hole));
        units.place(*field, holeX(k), y + 9, 16, 10);
        const QString accepts = QStringLiteral("A stroke index from 1 to 18, or blank for none.");
        field->setAccepts(accepts);
        // Refers to the window's own copy, which the fields' functions use for as long as the
        // window exists.
        std::uint8_t& index = m_course.SI[static_cast<std::size_t>(hole - 1)];
        field->bind(
            [&index] { return index == 0 ? QString() : QString::number(index); },
            [this, field, &index, accepts, hole](const QString& typed) {
                const auto value =
                    field->picture().parseWhole(typed, Picture::Fractions::Truncate, 0, HoleCount);
                if (!value) {
                    // Restores the general hint, which an earlier clash may have replaced with its
                    // own message.
                    field->setAccepts(accepts);
                    return false;
                }
                const auto& all = m_course.SI;
                // The comparison is with stored indexes, not with text still being typed. If hole
                // 3 holds 7, typing 7 for hole 5 is refused and names hole 3. To swap two indexes,
                // one must therefore be blanked first. 0 means none and may repeat.
                for (int other = 1; other <= HoleCount; ++other) {
                    if (other == hole || *value == 0) continue;
                    if (all[static_cast<std::size_t>(other - 1)] != *value) continue;
                    field->setAccepts(
                        QStringLiteral("Stroke index %1 is already on hole %2.").arg(*value).arg(other));
                    return false;
                }
                field->setAccepts(accepts);
                index = static_cast<std::uint8_t>(*value);
                return true;
            });
        m_strokeIndexes[static_cast<std::size_t>(hole - 1)] = field;
    }
}

// Returns an array index, not a hole number: if hole 4 is the first without an index, the result
// is 3. With all of them 0 the result is -1, as an unindexed tee is allowed.
int TeeRatingsWindow::firstMissingStrokeIndex() const {
    const auto& all = m_course.SI;
    if (std::all_of(all.begin(), all.end(), [](std::uint8_t si) { return si == 0; })) return -1;
    const auto missing = std::find(all.begin(), all.end(), std::uint8_t{0});
    return missing == all.end() ? -1 : static_cast<int>(missing - all.begin());
}

void TeeRatingsWindow::okPressed() {
    // The commit comes first so that the completeness check sees what was typed last; a refused
    // field keeps the window open.
    if (!PictureLineEdit::commitAll(*this)) return;
    if (const int missing = firstMissingStrokeIndex(); missing >= 0) {
        // The field array runs parallel to SI, so the missing index leads straight to the field
        // that receives the focus and the hint.
        PictureLineEdit& field = *m_strokeIndexes[static_cast<std::size_t>(missing)];
        QApplication::beep();
        field.setFocus(Qt::OtherFocusReason);
        FieldHint::showFor(
            field,
            QStringLiteral("Hole %1 has no stroke index: give every hole one, or none.").arg(missing + 1));
        return;
    }
    accept();
}

} // namespace scorewell
