#include "cli/importedround.h"

#include "lists/programstate.h"
#include "lists/roundlifecycle.h"
#include "lists/roundlist.h"

namespace scorewell::cli {

namespace {

// What every imported round gets, with its course (or none) in COU: score,
// putts, holes played and their par, the stamps, keys and handicap figure.
std::optional<QString> finishImportedRound(ProgramState& s, ScorewellRecord& GLF) {
    const auto [score, putts, holes, parHoles] = sumHoles(GLF, s.COU);
    // GLF:SCORE and GLF:PUTTS are bytes.
    if (score > 255)
        return QStringLiteral("the strokes add up to %1, more than the 255 a round's SCORE holds").arg(score);
    if (putts > 255)
        return QStringLiteral("the putts add up to %1, more than the 255 a round's PUTTS holds").arg(putts);
    GLF.SCORE = static_cast<std::uint8_t>(score);
    GLF.PUTTS = static_cast<std::uint8_t>(putts);
    GLF.HOLES = static_cast<std::uint8_t>(holes);
    GLF.PARHOLES = static_cast<std::int16_t>(parHoles);

    GLF.CREATEDDATE = s.files.clock.today();
    GLF.CREATEDTIME = s.files.clock.now();
    GLF.copyCreatedToChanged();
    BUILDKEYS(GLF);
    GLF.SLOPE = 113;
    GLF.HANDICAP = handicapFigure(GLF.SCORE, GLF.COURSERATING, GLF.SLOPE);
    GLF.DELETED = 0;
    return std::nullopt;
}

} // namespace

std::optional<QString> completeImportedRound(ProgramState& s, ScorewellRecord& GLF, bool keepUnknownCourse) {
    const auto found = s.lists.CQUEUE.findCourse(GLF.COURSE, GLF.TEES);
    if (!found) {
        if (!keepUnknownCourse)
            return QStringLiteral(
                       "no course \"%1\" with tee \"%2\" (a round whose course was deleted is taken, "
                       "under \"Deleted\", with --keep-unknown-courses)")
                .arg(GLF.COURSE.str(), GLF.TEES.str());
        // Listed under "Deleted" by every load; its holes count against no pars.
        if (GLF.COURSE.isBlank())
            return QStringLiteral("COURSE is blank, so the next load would drop the round");
        s.COU.clear();
        GLF.NUMBER = 0;
        GLF.COURSERATING = Decimal(); // the par went with the course
        return finishImportedRound(s, GLF);
    }
    const CourseEntry& course = s.lists.CQUEUE.at(*found);
    if (!s.files.COURSE.get(course.POINTER))
        return QStringLiteral("Can't Get Course: ") + s.files.error.text();

    const Decimal rating(course.RATING);
    if (!rating.fits(CourseRatingShape.digits, CourseRatingShape.places))
        return QStringLiteral("the par %1 of course \"%2\" does not fit a round's COURSERATING")
            .arg(QString::number(course.RATING), course.COURSENAME.str());

    GLF.NUMBER = course.NUMBER;
    // The names the next load gives the round, so it is listed and counted
    // the same way now and after a restart.
    GLF.COURSE = roundCourseName(course);
    GLF.TEES = roundTees(course);
    if (GLF.COURSE.isBlank())
        return QStringLiteral(
                   "course number %1 (tee \"%2\") has no name in its first 40 characters, so the next "
                   "load would drop its rounds")
            .arg(QString::number(course.NUMBER), course.TEES.str());
    GLF.COURSERATING = rating;
    return finishImportedRound(s, GLF);
}

} // namespace scorewell::cli
