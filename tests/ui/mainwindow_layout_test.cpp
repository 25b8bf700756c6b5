#include "mainwindow_fixture.h"

#include "lists/listformat.h"
#include "ui/main/statisticspanel.h"

#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>

namespace scorewell::mainwindowtest {
namespace {

// Every value of the panel as wide as its picture lets it be.
void showWidestValues(ProgramState& s) {
    s.statistics.totals.AVESTROKESOVER = Decimal::fromMantissa(1084, 1);
    s.statistics.totals.AVESTROKES = Decimal::fromMantissa(1804, 1);
    s.statistics.totals.TOT18ROUNDS = 999999;
    s.statistics.totals.TOTBEST = 255;
    s.statistics.totals.TOTWORST = 255;
    s.COU.RATING = Decimal(999);
    s.GLF.MONEY = 32767;
    RoundStatistics& r = s.statistics.round;
    r.RSTROKES = r.RPUTTS = r.RFAIR = r.RGREENS = r.RBUNKERS = r.RWATER = r.ROOB = r.RLB = 999;
    r.RDRIVE = 9999;
    r.REAGLES = r.RBIRDIES = r.RPARS = r.RBOGIES = 999;
    r.RPAR3 = r.RPAR4 = r.RPAR5 = Decimal::fromMantissa(9999, 2);
}

// Where a value's text is drawn: right-aligned in its box.
QRect textRect(const PictureLabel& value) {
    const QRect box = value.geometry();
    const int width = QFontMetrics(value.font()).horizontalAdvance(value.text());
    return QRect(box.right() + 1 - width, box.top(), width, box.height());
}

// The panel's inside, in the form's coordinates.
QRect inside(const QWidget& panel) {
    const auto* frame = qobject_cast<const QFrame*>(&panel);
    const int edge = frame ? frame->frameWidth() : 0;
    return panel.geometry().adjusted(edge, edge, -edge, -edge);
}

class LayoutTest : public MainWindowTest {
protected:
    QString photo;

    void SetUp() override {
        // A photo far larger than the panel.
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        photo = dir.filePath(QStringLiteral("large.png"));
        ASSERT_TRUE(image.save(photo));
    }

    // Only opens the window at a size (start-up steps 1 to 3): enough for
    // the layout, and quick.
    void openAt(QSize units) {
        if (program) window().closeDown();
        ProgramOptions options;
        options.settings = settings();
        options.run = &run;
        options.help = &help;
        program = std::make_unique<ScorewellProgram>(options);
        window().openWindow(units);
    }

    // Fails for every label or value of the panel that runs into another
    // one, or out of the panel.
    void expectPanelClear(int width) {
        const QRect panel = inside(find(QStringLiteral("PANEL")));
        std::vector<std::pair<QString, QRect>> texts;
        for (int label = 538; label < 584; label += 2) {
            QWidget* caption = window().control(label);
            auto* shown = qobject_cast<PictureLabel*>(window().control(label + 1));
            ASSERT_TRUE(caption && shown) << label;
            texts.emplace_back(caption->objectName(), caption->geometry());
            texts.emplace_back(shown->objectName(), textRect(*shown));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(panel.contains(texts[i].second)) << width << " " << texts[i].first.toStdString();
            for (std::size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].second.intersects(texts[j].second))
                    << "at " << width << " units " << texts[i].first.toStdString() << " runs into "
                    << texts[j].first.toStdString();
        }
    }

    // The photo box stays inside the panel and clear of the photo buttons.
    void expectPhotoClear(int width) {
        const QRect box = window().photoBox().geometry();
        EXPECT_TRUE(inside(find(QStringLiteral("PANEL"))).contains(box)) << width;
        for (const char* button :
             {"IMAGEBUTTON", "IMAGEBUTTON2", "IMAGEBUTTON3", "ADDBUTTON", "ADDBUTTON2", "ADDBUTTON3"})
            EXPECT_FALSE(box.intersects(find(QString::fromLatin1(button)).geometry())) << width << button;
        EXPECT_TRUE(box.contains(window().photoBox().pictureRect().translated(box.topLeft()))) << width;
    }

    // Every column of the round list shows whole, without scrolling sideways.
    void expectColumnsShown(int width) {
        RoundListBox& list = window().roundList();
        for (const std::uint8_t order : {ByCourse, ByScore, ByDate}) {
            window().setListFormat(listFormatFor(order));

            const int across = list.viewport()->width();
            int used = 0;
            for (int column = 0; column < 3; ++column) {
                const int shown = list.header()->sectionSize(column);
                used += shown;
                const QString text = list.cellText(1, column);
                if (listFormatFor(order)[static_cast<std::size_t>(column)].field != ListField::Course) {
                    EXPECT_GE(shown, QFontMetrics(list.font()).horizontalAdvance(text) + 6)
                        << width << " order " << int(order) << " column " << column;
                }
            }
            EXPECT_LE(used, across) << width << " order " << int(order);
            EXPECT_GE(used, across - 1) << width << " order " << int(order); // the course takes the rest
            EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << width << " order " << int(order);
        }
    }

    // Enough rounds for the list to scroll down.
    void fillList() {
        for (int i = 0; i < 40; ++i) {
            AllEntry entry;
            entry.COURSE = QStringLiteral("Augusta Pines Golf and Country Club");
            entry.SCORE = 108;
            entry.DATE = QStringLiteral("80412"); // a date in December
            entry.POINTER = i + 2;
            state().lists.ALLQUEUE.push_back(entry);
        }
        window().redisplayList();
    }
};

TEST_F(LayoutTest, NothingRunsIntoAnotherAtAnyWidth) {
    for (int width = 429; width <= 700; ++width) {
        openAt(QSize(width, width * 262 / 429));
        showWidestValues(state());
        window().redisplayWindow();
        expectPanelClear(width);
        window().refreshPhoto(photo);
        expectPhotoClear(width);
        window().refreshPhoto(QString()); // the flag
        expectPhotoClear(width);
        fillList();
        expectColumnsShown(width);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST_F(LayoutTest, TheStatisticsKeepTenPointsWhereTheyFit) {
    openAt(QSize(900, 550));
    EXPECT_EQ(window().statisticsPanel().rowPointSize(), 10);
    openAt(QSize(440, 269));
    const qreal shrunk = window().statisticsPanel().rowPointSize();
    EXPECT_LT(shrunk, 10);
    EXPECT_GE(shrunk, 8);
    EXPECT_EQ(find(QStringLiteral("TOTSTATS")).font().pointSizeF(), 10);
}

TEST_F(LayoutTest, ALargePhotoIsShownWholeWithinItsLimits) {
    openAt(QSize(900, 550));
    window().refreshPhoto(photo);
    EXPECT_EQ(window().IWIDTH(), 165);
    EXPECT_EQ(window().IHEIGHT(), 90);
    // Reduced with its proportions kept, centred.
    const QRect shown = window().photoBox().pictureRect();
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.05);
    EXPECT_EQ(shown.height(), window().photoBox().contentsRect().height());
}

// With SCOREWELL_SCREENSHOTS set: the window as the program opens it on
// three common screens, with a large photo and the widest figures a
// beginner's rounds give.
TEST_F(LayoutTest, ScreenshotsOnThreeScreens) {
    const CourseSpec course{QStringLiteral("Augusta Pines Golf and Country Club"), QStringLiteral("Blue"), 1,
                            72};
    writeCourses({course, Cedar});
    ScorewellRecord withPhoto = makeRound(course, 6, 80100);
    withPhoto.GRAPHICFILE[0] = photo;
    writePlayerFile({withPhoto, makeRound(course, 7, 80200), makeRound(Cedar, 5, 80300)});
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1600, 1000)}) {
        openAt(QSize(429, 262));
        const QSize units = window().unitsForScreen(screen);
        window().closeDown();
        program.reset();
        start(units);
        settle();
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        expectPanelClear(units.width());
        expectPhotoClear(units.width());
        EXPECT_EQ(window().photoBox().pictureName(), photo);
        scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-") + size);
        window().closeDown();
        program.reset();
    }
}

} // namespace
} // namespace scorewell::mainwindowtest
