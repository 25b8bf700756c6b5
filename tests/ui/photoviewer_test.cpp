/*
 * Checks how PhotoViewer chooses its window size, its OK position and its scaling for pictures of
 * known size. The small cases save pictures measured in dialog units, open them through view(),
 * and compare the window in the same units, so the expected numbers are exact. The large cases
 * work in pixels and pass in a screen of 1366 x 768. A photo number counts from 1 and picks the
 * GRAPHICFILE entry one below it; a number outside 1 to 3, an empty path or an unreadable file
 * leaves a window without a picture.
 */
#include "screenshot.h"

#include "data/records.h"
#include "gui/fontmap.h"
#include "support/tempdir.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/messages/photoviewer.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace scorewell;

namespace {

// A picture whose size is the given number of the viewer's dialog units.
QString pictureOf(const QString& folder, double widthUnits, double heightUnits) {
    // These must be the same units the viewer uses, otherwise a picture saved as 301 units wide
    // would not come back as a 301 unit window.
    const DialogUnits units(mappedFont(FontFace::SansSerif, 8));
    QImage image(units.size(widthUnits, heightUnits), QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x99, 0x33));
    // The size is part of the name, so pictures of different sizes in one folder do not overwrite
    // each other.
    const QString path = folder + QStringLiteral("/photo-%1x%2.jpg").arg(widthUnits).arg(heightUnits);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

// Measurements copied out of a viewer that no longer exists once view() has returned.
struct Shown {
    QSize window; // inside, in dialog units
    QPoint ok;
    bool picture;
};

Shown view(std::int16_t number, const ScorewellRecord& GLF, const QString& screenshot = {}) {
    PhotoViewer viewer(number, GLF);
    viewer.show();
    if (!screenshot.isEmpty()) scorewell::test::saveScreenshot(viewer, screenshot);
    const DialogUnits units = DialogUnits::of(viewer);
    const auto* ok = viewer.findChild<QPushButton*>(QStringLiteral("OK"));
    // Converted back into dialog units, so the results can be compared directly with the sizes
    // given to pictureOf.
    return {units.units(viewer.size()), QPoint(units.unitsX(ok->x()), units.unitsY(ok->y())),
            viewer.image().hasPicture()};
}

} // namespace

// The expected window is as wide as the picture and 30 units higher, but at least 100 x 90. So 301
// x 200 gives 301 x 230, while 120 x 50 would give a height of 80 and is raised to 90. OK sits 22
// units above the bottom (230 - 22 = 208) and stays centred: 35 at width 100, 45 at 120, and 135
// at 301, where the half unit is dropped.
TEST(PhotoViewer, FitsItselfAroundThePictureWithAMinimum) {
    scorewell::test::WorkingTempDir dir;
    struct Case {
        double width, height;
        QSize window;
        QPoint ok;
    };
    const Case cases[] = {
        {40, 30, {100, 90}, {35, 68}},
        {301, 200, {301, 230}, {135, 208}},
        {120, 50, {120, 90}, {45, 68}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        ScorewellRecord GLF;
        // Second entry, opened as photo number 2 below.
        GLF.GRAPHICFILE[1] = pictureOf(dir.path(), c.width, c.height);
        const Shown shown = view(2, GLF, QStringLiteral("photoviewer-%1x%2").arg(c.width).arg(c.height));
        EXPECT_TRUE(shown.picture);
        EXPECT_EQ(shown.window, c.window);
        EXPECT_EQ(shown.ok, c.ok);
    }
}

// Three different sizes make the window itself tell which photo was opened: number 2 is 120 x 80,
// so its window must be 120 x 110. A mix-up of neighbouring entries would be 10 units off each
// way.
TEST(PhotoViewer, ShowsTheChosenOfThreePhotos) {
    scorewell::test::WorkingTempDir dir;
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = pictureOf(dir.path(), 110, 70);
    GLF.GRAPHICFILE[1] = pictureOf(dir.path(), 120, 80);
    GLF.GRAPHICFILE[2] = pictureOf(dir.path(), 130, 90);
    for (std::int16_t n = 1; n <= 3; ++n)
        EXPECT_EQ(view(n, GLF).window, QSize(100 + 10 * n, 90 + 10 * n)) << n;
}

TEST(PhotoViewer, WithoutAPictureShowsOnlyOkAtTheMinimumSize) {
    scorewell::test::WorkingTempDir dir;
    ScorewellRecord GLF;
    // A valid picture in the first entry makes a silent fallback visible: number 0 or 4 showing it
    // would open a window 150 wide, not 100.
    GLF.GRAPHICFILE[0] = pictureOf(dir.path(), 150, 100);
    GLF.GRAPHICFILE[1] = dir.filePath(QStringLiteral("missing.jpg"));
    GLF.GRAPHICFILE[2] = dir.filePath(QStringLiteral("broken.gif"));
    QFile broken(GLF.GRAPHICFILE[2].str());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with a GIF signature but has no image behind it, so recognising the type is not
    // enough to load it.
    broken.write("GIF89a not really");
    // Closed before the viewer opens the path, so the bytes are really on disk.
    broken.close();

    struct Case {
        const char* what;
        std::int16_t number;
    };
    const Case cases[] = {{"number 0", 0}, {"number 4", 4}, {"missing file", 2}, {"unreadable file", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown shown =
            view(c.number, GLF, c.number == 0 ? QStringLiteral("photoviewer-empty") : QString());
        EXPECT_FALSE(shown.picture);
        EXPECT_EQ(shown.window, QSize(100, 90));
        EXPECT_EQ(shown.ok, QPoint(35, 68));
    }
    // A record with no paths set behaves like a missing picture.
    ScorewellRecord blank;
    EXPECT_EQ(view(1, blank).window, QSize(100, 90));
}

// A phone's photo on a laptop's screen: the window fits the screen with its
// OK, the photo keeps its proportions, and "100 %" shows it at its own
// size, scrolled in the same window.
TEST(PhotoViewer, APictureLargerThanTheScreenIsFittedWithItsProportions) {
    scorewell::test::WorkingTempDir dir;
    QImage phone(4032, 3024, QImage::Format_RGB32);
    phone.fill(QColor(0x33, 0x99, 0x33));
    QPainter painter(&phone);
    painter.fillRect(QRect(0, 0, 2016, 1512), QColor(0x22, 0x44, 0xaa)); // a quarter, to see the proportions
    // The painter must let go of the image before it is saved.
    painter.end();
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = dir.filePath(QStringLiteral("phone.jpg"));
    ASSERT_TRUE(phone.save(GLF.GRAPHICFILE[0].str(), "JPG"));

    const QSize screen(1366, 768);
    PhotoViewer viewer(1, GLF, nullptr, screen);
    viewer.show();
    // Geometry is read and input is sent after the window has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
    ASSERT_TRUE(viewer.isFitted());
    const QSize shown = viewer.image().size();
    // Leaves 16 pixels across and 48 down unused, so on this screen the window may be at most 1350
    // x 720.
    EXPECT_LE(viewer.width() + 16, screen.width());
    EXPECT_LE(viewer.height() + 48, screen.height());
    // The tolerance covers rounding to whole pixels; 4:3 is 1.3333.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4032.0 / 3024.0, 0.01);
    // Without this, a tiny picture would satisfy all the upper limits above.
    EXPECT_GT(shown.height(), screen.height() / 2) << "it uses the room it has";
    auto* ok = viewer.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    EXPECT_LE(ok->geometry().bottom(), viewer.height());
    EXPECT_GT(ok->y(), shown.height());
    scorewell::test::saveScreenshot(viewer, QStringLiteral("photoviewer-phone-fitted"));

    auto* actual = viewer.findChild<QPushButton*>(QStringLiteral("ACTUALSIZE"));
    ASSERT_NE(actual, nullptr);
    EXPECT_EQ(actual->text(), QStringLiteral("100 %"));
    // Remembered before the click, because switching to full size must not resize the window.
    const QSize window = viewer.size();
    QTest::mouseClick(actual, Qt::LeftButton);
    EXPECT_FALSE(viewer.isFitted());
    EXPECT_EQ(viewer.image().size(), QSize(4032, 3024));
    EXPECT_EQ(viewer.size(), window) << "the window stays on the screen";
    auto* scroll = viewer.findChild<QScrollArea*>(QStringLiteral("IMSCROLL"));
    ASSERT_NE(scroll, nullptr);
    // A scroll range above 0 in both directions means that the picture is larger than the area it
    // is seen through.
    EXPECT_GT(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    // The button names what the next click does, so it changes along with the mode.
    EXPECT_EQ(actual->text(), QStringLiteral("Fit"));
    QTest::keyClick(&viewer, Qt::Key_Z);
    EXPECT_TRUE(viewer.isFitted()) << "Z fits it again";
    // Returns to exactly the earlier fitted size, not merely to the fitted mode.
    EXPECT_EQ(viewer.image().size(), shown);
}

// A picture that fits on the screen is shown unscaled, without the button.
TEST(PhotoViewer, APictureThatFitsTheScreenIsNotScaled) {
    scorewell::test::WorkingTempDir dir;
    QImage picture(1200, 600, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = dir.filePath(QStringLiteral("wide.png"));
    ASSERT_TRUE(picture.save(GLF.GRAPHICFILE[0].str()));
    PhotoViewer viewer(1, GLF, nullptr, QSize(1366, 768));
    // The viewer is not shown here, so the mode and the size must be settled by construction
    // alone. 1200 x 600 lies within 1366 x 768.
    EXPECT_FALSE(viewer.isFitted());
    EXPECT_EQ(viewer.image().size(), QSize(1200, 600));
    EXPECT_EQ(viewer.findChild<QPushButton*>(QStringLiteral("ACTUALSIZE")), nullptr);
}
