#pragma once

#include "data/records.h"

#include <QDialog>

#include <array>

namespace scorewell {

class PictureLineEdit;

// "Tee Ratings": the course rating and slope of a tee, the nines' own
// ratings and slopes, and the stroke index of each hole, edited on a copy
// of the course. OK keeps them only when every field holds what it can
// store and the stroke indexes are complete (every hole one, or none).
class TeeRatingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TeeRatingsWindow(const CourseRecord& course, QWidget* parent = nullptr);

    // The course with the ratings as edited.
    const CourseRecord& course() const { return m_course; }

private:
    void buildRatings();
    void buildStrokeIndexes();
    void okPressed();
    // The first hole without a stroke index when some have one; -1 when
    // the stroke indexes are complete or absent.
    int firstMissingStrokeIndex() const;

    CourseRecord m_course;
    std::array<PictureLineEdit*, HoleCount> m_strokeIndexes{};
};

// The tee's rating fields (ratings, slopes, stroke indexes) of `from` put into `to`.
void copyTeeRatings(const CourseRecord& from, CourseRecord& to);

} // namespace scorewell
