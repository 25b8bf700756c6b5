/*
 * Checks how photos that are very large, or whose headers claim too much, pass through header
 * reading, decoding and the viewer. Each test writes its input into a temporary folder first, then
 * asks ImageLoader or PcxReader for it directly, or puts its path in a ScorewellRecord and opens a
 * PhotoViewer. A photo has one of two outcomes: a reduced picture that keeps its colour and stays
 * within a byte limit, or no picture and a message naming the file. Metafile checks need an
 * external renderer and are left out when it is absent.
 */
#include "hostilephotos.h"

#include "data/records.h"
#include "support/tempdir.h"
#include "ui/kit/imagecontrol.h"
#include "ui/kit/imageloader.h"
#include "ui/kit/pcxreader.h"
#include "ui/messages/photoviewer.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace scorewell;
using scorewell::test::writeFile;

namespace {

// Twice as wide as it is high, near enough, so the 4:3 and square pictures below are limited by
// its height and not its width.
const QSize photoBox(248, 146);

// Allows 3 steps per channel, since JPEG coding is lossy and scaling rounds: 30 against 33 passes,
// 30 against 34 does not.
bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// The files of the safety report, each made here: a JPEG and a PNG a phone
// could take, too large for Qt to allocate at their own size, and two
// headers that claim what no photo needs.
struct HostilePhoto {
    const char* name;
    std::function<bool(const QString&)> write;
    // Also selects the branch in the test: a filled size expects a picture, an empty one expects a
    // refusal.
    QSize own;              // empty: refused
    // Null for photos that are shown; it is read in the refusal branch alone.
    const char* refusedFor; // what the message says
    QColor colour;
};

const HostilePhoto hostilePhotos[] = {
    {"phone.jpg",
     [](const QString& p) { return writeFile(p, test::oneColourJpeg(8000, 6000)); },
     {8000, 6000},
     nullptr,
     test::oneColourJpegColour},
    {"scan.png",
     [](const QString& p) { return writeFile(p, test::oneColourPng(7000, 7000, QColor(30, 120, 60))); },
     {7000, 7000},
     nullptr,
     QColor(30, 120, 60)},
    {"lying.pcx", test::writeLyingPcx, {}, "1024 MB", {}},
    {"huge.wmf",
     [](const QString& p) { return writeFile(p, test::hugeMetafile(96)); },
     {},
     "256 megapixels",
     {}},
};

} // namespace

TEST(PhotoLimits, HugeAndHostilePhotosAreShownReducedOrRefusedNamingTheFile) {
    scorewell::test::WorkingTempDir dir;
    for (const HostilePhoto& photo : hostilePhotos) {
        SCOPED_TRACE(photo.name);
        const QString path = dir.filePath(QString::fromLatin1(photo.name));
        ASSERT_TRUE(photo.write(path));
        // Leaves out just this photo when the renderer is missing, where GTEST_SKIP would end the
        // test for the others too.
        if (path.endsWith(QLatin1String(".wmf")) && !ImageLoader::metafileRendererAvailable()) continue;
        const PhotoHeader header = ImageLoader::readHeader(path);
        // The refusal must already be known from the header and must give both the file's name and
        // the reason. Decoding the same path then has to yield a null image.
        if (photo.own.isEmpty()) {
            EXPECT_FALSE(header.showable());
            EXPECT_TRUE(header.refusal.contains(QString::fromLatin1(photo.name)))
                << header.refusal.toStdString();
            EXPECT_TRUE(header.refusal.contains(QString::fromLatin1(photo.refusedFor)))
                << header.refusal.toStdString();
            EXPECT_TRUE(ImageLoader::decodeFile(path, photoBox).isNull());
            continue;
        }
        // The header reports the photo's own size even though the decoded image will be smaller.
        EXPECT_EQ(header.size, photo.own);
        EXPECT_TRUE(header.refusal.isEmpty());
        const QImage boxed = ImageLoader::decodeFile(path, photoBox);
        ASSERT_FALSE(boxed.isNull());
        // Holds when neither side exceeds the box, because expandedTo takes the larger of each
        // side. An 8000 x 6000 photo scaled by 146 / 6000 comes to about 195 x 146.
        EXPECT_TRUE(photoBox.expandedTo(boxed.size()) == photoBox) << boxed.width() << "x" << boxed.height();
        // Guards against shrinking more than needed; the one pixel is for rounding.
        EXPECT_GE(boxed.height(), photoBox.height() - 1);
        EXPECT_TRUE(near(boxed.pixelColor(boxed.width() / 2, boxed.height() / 2), photo.colour));
        // At its own size it is kept within the decoded-size limit.
        const QImage largest = ImageLoader::loadFile(path);
        ASSERT_FALSE(largest.isNull());
        // At 4 bytes a pixel 8000 x 6000 would take 192,000,000 bytes, while half of each side,
        // 4000 x 3000, takes 48,000,000 and fits.
        EXPECT_LE(largest.sizeInBytes(), 64'000'000);
        // The other side of the limit: the reduction may halve the photo but go no further, so
        // 8000 wide must stay at least 4000.
        EXPECT_GE(largest.width() * 2, photo.own.width());
    }
}

// A metafile is drawn at the size it is shown, however large its frame.
TEST(PhotoLimits, AMetafileWithALargeFrameIsDrawnAtTheSizeShown) {
    if (!ImageLoader::metafileRendererAvailable()) GTEST_SKIP() << "wmf2gd is not installed";
    scorewell::test::WorkingTempDir dir;
    const QString path = dir.filePath(QStringLiteral("frame.wmf"));
    ASSERT_TRUE(writeFile(path, test::hugeMetafile(576))); // 5461 pixels square
    // About 29.8 megapixels, well under the 256 megapixels named in the refusal above, so this
    // frame is accepted and its full size reported.
    EXPECT_EQ(ImageLoader::readHeader(path).size, QSize(5461, 5461));
    const QImage image = ImageLoader::decodeFile(path, photoBox);
    ASSERT_FALSE(image.isNull());
    EXPECT_LE(image.width(), photoBox.width());
    EXPECT_LE(image.height(), photoBox.height());
}

// Reduced, each pixel is the average of those it covers.
TEST(PhotoLimits, APcxIsReducedByAveraging) {
    // Builds a PCX by hand: a 128-byte header, then two lines of three 4-byte planes, 24 bytes of
    // pixels. The encoding byte is 0, so the planes stand as written; with run-length coding on,
    // bytes such as 0xFF would be read as run counts.
    QByteArray data(128, '\0');
    data[0] = 0x0A, data[1] = 5, data[2] = 0, data[3] = 8;
    // The header stores the last column and row, both inclusive, so 3 and 1 mean 4 x 2.
    data[8] = 3, data[10] = 1; // 4 x 2
    data[65] = 3, data[66] = 4;
    // Each line's red, green and blue planes: left half red, right half a
    // grey checked with white.
    data += QByteArray("\xFF\xFF\x80\xFF", 4) + QByteArray("\x00\x00\x80\xFF", 4) +
            QByteArray("\x00\x00\x80\xFF", 4);
    data += QByteArray("\xFF\xFF\xFF\x80", 4) + QByteArray("\x00\x00\xFF\x80", 4) +
            QByteArray("\x00\x00\xFF\x80", 4);
    const QImage own = PcxReader::decode(data);
    ASSERT_EQ(own.size(), QSize(4, 2));
    // Confirms the unreduced pixels first, so a wrong average below points at the reduction and
    // not at the plane layout.
    EXPECT_EQ(own.pixel(2, 0), qRgb(0x80, 0x80, 0x80));
    const QImage half = PcxReader::decode(data, QSize(2, 1));
    ASSERT_EQ(half.size(), QSize(2, 1));
    EXPECT_EQ(half.pixel(0, 0), qRgb(255, 0, 0));
    // The right block holds 0x80, 0xFF, 0xFF and 0x80: 766 / 4 = 191.5, which rounds up to 192, or
    // 0xC0. Picking a single pixel would give 0x80 or 0xFF instead.
    EXPECT_EQ(half.pixel(1, 0), qRgb(0xC0, 0xC0, 0xC0));
}

// The viewer fits a 48-megapixel photo into the screen; its "100 %" is the
// largest the decoded-size limit keeps, half its own size here.
TEST(PhotoLimits, TheViewerShowsAHugePhotoFittedAndAtTheLargestKeptSize) {
    scorewell::test::WorkingTempDir dir;
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = dir.filePath(QStringLiteral("phone.jpg"));
    ASSERT_TRUE(writeFile(GLF.GRAPHICFILE[0].str(), test::oneColourJpeg(8000, 6000)));
    // Photo number 1 is GRAPHICFILE[0]. The screen size is passed in, so the result does not
    // depend on the display the test runs on.
    PhotoViewer viewer(1, GLF, nullptr, QSize(1366, 768));
    viewer.show();
    ASSERT_TRUE(viewer.isFitted());
    EXPECT_TRUE(viewer.image().hasPicture());
    EXPECT_LE(viewer.image().decodedSize().height(), 768);
    EXPECT_TRUE(near(viewer.grab().toImage().pixelColor(100, 100), test::oneColourJpegColour));

    auto* actual = viewer.findChild<QPushButton*>(QStringLiteral("ACTUALSIZE"));
    ASSERT_NE(actual, nullptr);
    // 4000 of 8000 pixels across is 50 %, and the tooltip has to say so because the button's "100
    // %" is not the photo's real size here.
    EXPECT_TRUE(actual->toolTip().contains(QStringLiteral("50 %"))) << actual->toolTip().toStdString();
    QTest::mouseClick(actual, Qt::LeftButton);
    EXPECT_EQ(viewer.image().size(), QSize(4000, 3000));
    // Control and decoded picture must agree; a larger control around a smaller picture would mean
    // that it had been stretched.
    EXPECT_EQ(viewer.image().decodedSize(), QSize(4000, 3000));
}

TEST(PhotoLimits, TheViewerShowsTheMessageThatRefusesAPhoto) {
    scorewell::test::WorkingTempDir dir;
    ScorewellRecord GLF;
    GLF.GRAPHICFILE[0] = dir.filePath(QStringLiteral("lying.pcx"));
    ASSERT_TRUE(test::writeLyingPcx(GLF.GRAPHICFILE[0].str()));
    PhotoViewer viewer(1, GLF, nullptr, QSize(1366, 768));
    viewer.show();
    const ImageControl& image = viewer.image();
    EXPECT_FALSE(image.hasPicture());
    EXPECT_TRUE(image.text().contains(QStringLiteral("\"lying.pcx\""))) << image.text().toStdString();
    // The control must be tall enough for the message once it is wrapped to the control's width,
    // or its last lines would be cut off.
    EXPECT_GE(image.height(), image.heightForWidth(image.width()));
    EXPECT_EQ(viewer.findChild<QPushButton*>(QStringLiteral("ACTUALSIZE")), nullptr);
    const auto* ok = viewer.findChild<QPushButton*>(QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    // OK has to move below the message, whose height differs from that of a picture.
    EXPECT_GT(ok->y(), image.height());
}
