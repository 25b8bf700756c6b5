#include "reportfixture.h"

#include <QDir>
#include <QFile>

namespace scorewell::test {
namespace {

// Courses and rounds that show what each report selects and how it orders:
// two live tees and a deleted one of one course, names with quotes, '%',
// '_' and accents, a superseded round, an undated round and a round whose
// course is gone.
class GoldenTest : public ReportTest {
protected:
    void SetUp() override {
        CourseRecord red = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Red"), 3, 300);
        red.DELETED = 1;
        writeCourses({courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1),
                      courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("White"), 2, 320), red,
                      courseRecord(QStringLiteral("O'Brien's \"Links\" 100%_"), QStringLiteral("White"), 4),
                      courseRecord(QStringLiteral("Château Vert"), QStringLiteral("Blue"), 5)});
        const CourseRecord blue = courseRecord(QStringLiteral("Pine Valley"), QStringLiteral("Blue"), 1);
        ScorewellRecord first = roundOn(blue, 4, 80000);
        ScorewellRecord superseded = first;
        superseded.DELETED = 1;
        superseded.MONEY = 99;
        ScorewellRecord second = roundOn(blue, 4, 80020);
        second.STROKES[0] = 3;
        second.STROKES[1] = 5; // the same score, birdie and bogey
        second.HOLEPUTTS.fill(1);
        second.MONEY = 60;
        ScorewellRecord gone = roundOn(courseRecord(QStringLiteral("Gone Links"), QStringLiteral("White"), 9), 4, 80030);
        writeRounds({superseded, first, roundOn(blue, 5, 80010), second,
                     roundOn(courseRecord(QStringLiteral("O'Brien's \"Links\" 100%_"), QStringLiteral("White"), 4), 5, 0),
                     roundOn(courseRecord(QStringLiteral("Château Vert"), QStringLiteral("Blue"), 5), 6, 79990), gone});
        load();
    }

    // Compares the report's dump with its expected file; with
    // SCOREWELL_UPDATE_GOLDEN set, writes the file instead.
    void expectGolden(const QString& name, ReportKind kind, ReportInputs inputs = {}) {
        inputs.playerFileName = QStringLiteral("Player.GLF");
        const ReportOutcome outcome = run(kind, inputs);
        ASSERT_TRUE(outcome.completed()) << name.toStdString();
        const QString dump = dumpPages(outcome.pages);
        QFile file(QDir(QStringLiteral(SCOREWELL_GOLDEN_DIR)).filePath(name + QStringLiteral(".txt")));
        if (qEnvironmentVariableIsSet("SCOREWELL_UPDATE_GOLDEN")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(dump.toUtf8());
            return;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList actual = dump.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i)
            ASSERT_EQ(actual.value(i), expected.value(i)) << name.toStdString() << " line " << i + 1;
    }
};

TEST_F(GoldenTest, RoundLists) {
    expectGolden(QStringLiteral("by-course"), ReportKind::ByCourse);
    expectGolden(QStringLiteral("by-score"), ReportKind::ByScore);
    expectGolden(QStringLiteral("by-date"), ReportKind::ByDate);
}

TEST_F(GoldenTest, RoundDetail) {
    // The two live rounds of "Pine Valley - 72", each against its own figures.
    expectGolden(QStringLiteral("round"), ReportKind::Round, {QStringLiteral("pine valley - 72"), {}, {}, {}});
    // A round whose course is gone: pars and lengths 0.
    expectGolden(QStringLiteral("round-gone-course"), ReportKind::Round, {QStringLiteral("Gone Links - 72"), {}, {}, {}});
}

TEST_F(GoldenTest, Totals) { expectGolden(QStringLiteral("totals"), ReportKind::Totals); }

TEST_F(GoldenTest, Courses) {
    expectGolden(QStringLiteral("course-list"), ReportKind::CourseList);
    expectGolden(QStringLiteral("course"), ReportKind::CourseOnly, {{}, QStringLiteral("PINE VALLEY"), {}, {}});
    expectGolden(QStringLiteral("score-card"), ReportKind::ScoreCard, {{}, QStringLiteral("Pine Valley"), {}, {}});
}

} // namespace
} // namespace scorewell::test
