#include "screenshot.h"

#include "data/records.h"
#include "gui/fontmap.h"
#include "support/tempdir.h"
#include "ui/kit/dialogunits.h"
#include "ui/kit/imagecontrol.h"
#include "ui/messages/photoviewer.h"

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace scorewell;

namespace {

// A picture whose size is the given number of the viewer's dialog units.
QString pictureOf(const QString& folder, double widthUnits, double heightUnits) {
    const DialogUnits units(mappedFont(FontFace::SansSerif, 8));
    QImage image(units.size(widthUnits, heightUnits), QImage::Format_RGB32);
    image.fill(QColor(0x33, 0x99, 0x33));
    const QString path = folder + QStringLiteral("/photo-%1x%2.jpg").arg(widthUnits).arg(heightUnits);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

struct Shown {
    QSize window; // inside, in dialog units
    QPoint ok;
    bool picture;
};

Shown view(std::int16_t number, const ScorewellRecord& GLF, const QString& screenshot = {}) {
    PhotoViewer viewer(number, GLF);
    viewer.show();
    if (!screenshot.isEmpty())
        scorewell::test::saveScreenshot(viewer, screenshot);
    const DialogUnits units = DialogUnits::of(viewer);
    const auto* ok = viewer.findChild<QPushButton*>(QStringLiteral("OK"));
    return {units.units(viewer.size()), QPoint(units.unitsX(ok->x()), units.unitsY(ok->y())), viewer.image().hasPicture()};
}

} // namespace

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
        GLF.GRAPHICFILE[1] = pictureOf(dir.path(), c.width, c.height);
        const Shown shown = view(2, GLF, QStringLiteral("photoviewer-%1x%2").arg(c.width).arg(c.height));
        EXPECT_TRUE(shown.picture);
        EXPECT_EQ(shown.window, c.window);
        EXPECT_EQ(shown.ok, c.ok);
    }
}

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
    GLF.GRAPHICFILE[0] = pictureOf(dir.path(), 150, 100);
    GLF.GRAPHICFILE[1] = dir.filePath(QStringLiteral("missing.jpg"));
    GLF.GRAPHICFILE[2] = dir.filePath(QStringLiteral("broken.gif"));
    QFile broken(GLF.GRAPHICFILE[2].str());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("GIF89a not really");
    broken.close();

    struct Case {
        const char* what;
        std::int16_t number;
    };
    const Case cases[] = {{"number 0", 0}, {"number 4", 4}, {"missing file", 2}, {"unreadable file", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Shown shown = view(c.number, GLF, c.number == 0 ? QStringLiteral("photoviewer-empty") : QString());
        EXPECT_FALSE(shown.picture);
        EXPECT_EQ(shown.window, QSize(100, 90));
        EXPECT_EQ(shown.ok, QPoint(35, 68));
    }
    ScorewellRecord blank;
    EXPECT_EQ(view(1, blank).window, QSize(100, 90));
}

TEST(PhotoViewer, APictureLargerThanTheScreenIsNotScaled) {
    scorewell::test::WorkingTempDir dir;
    QImage huge(3000, 2500, QImage::Format_RGB32);
    huge.fill(Qt::gray);
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = dir.filePath(QStringLiteral("huge.png"));
    ASSERT_TRUE(huge.save(GLF.GRAPHICFILE[0].str()));
    PhotoViewer viewer(1, GLF);
    EXPECT_EQ(viewer.image().size(), QSize(3000, 2500));
    EXPECT_GE(viewer.width(), 3000);
    EXPECT_GT(viewer.height(), 2500);
}
