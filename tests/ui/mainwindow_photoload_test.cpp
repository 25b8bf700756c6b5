#include "hostilephotos.h"
#include "mainwindow_fixture.h"

namespace scorewell::mainwindowtest {
namespace {

// What the photo box held when the main window was painted the first time.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(MainWindow& window) : m_window(window) { window.installEventFilter(this); }

    bool painted = false;
    QString photo;
    QSize decoded;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            photo = m_window.photoBox().pictureName();
            decoded = m_window.photoBox().decodedSize();
        }
        return false;
    }

private:
    MainWindow& m_window;
};

// One round whose main photo is written by the test.
class PhotoLoadTest : public MainWindowTest {
protected:
    QString photo;

    void writeRoundWithPhoto(const QString& name, const std::function<bool(const QString&)>& write) {
        photo = dir.filePath(name);
        ASSERT_TRUE(write(photo));
        writeCourses({Augusta});
        ScorewellRecord round = makeRound(Augusta, 5);
        round.GRAPHICFILE[0] = photo;
        writePlayerFile({round});
    }

    // Starts the program as start() does, watching the window's first paint.
    std::unique_ptr<FirstPaintWatch> startWatched() {
        ProgramOptions options;
        options.clock = Clock::fixed(80000, 4500001);
        options.settings = settings();
        options.windowSize = QSize(429, 262);
        options.run = &run;
        options.help = &help;
        program = std::make_unique<ScorewellProgram>(options);
        auto watch = std::make_unique<FirstPaintWatch>(window());
        awaitSplash({});
        program->startUp();
        return watch;
    }

    void awaitPhoto() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window().photoBox().isLoading(); }, 10000));
    }
};

// A 48-megapixel phone photo is the selected round's: the window is painted
// with the photo named but not yet decoded; the photo then arrives decoded
// at the size of its box.
TEST_F(PhotoLoadTest, TheWindowIsPaintedBeforeThePhotoIsDecoded) {
    writeRoundWithPhoto(QStringLiteral("phone.jpg"),
                        [](const QString& p) { return test::writeFile(p, test::oneColourJpeg(8000, 6000)); });
    const auto watch = startWatched();
    awaitPhoto();
    ASSERT_TRUE(watch->painted);
    EXPECT_EQ(watch->photo, photo);
    EXPECT_TRUE(watch->decoded.isEmpty()) << watch->decoded.width() << "x" << watch->decoded.height();

    PhotoBox& box = window().photoBox();
    EXPECT_EQ(box.pictureName(), photo);
    const QSize decoded = box.decodedSize();
    EXPECT_FALSE(decoded.isEmpty());
    EXPECT_TRUE(box.size().expandedTo(decoded) == box.size()) << decoded.width() << "x" << decoded.height();
    const QColor shown = box.grab().toImage().pixelColor(box.pictureRect().center());
    EXPECT_NEAR(shown.green(), test::oneColourJpegColour.green(), 4);
    EXPECT_NEAR(shown.red(), test::oneColourJpegColour.red(), 4);
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-phone-photo"));

    // Given more room, it is decoded again to fill it.
    box.resize(box.size() * 2);
    awaitPhoto();
    EXPECT_GT(box.decodedSize().height(), decoded.height() * 3 / 2);
    EXPECT_TRUE(box.size().expandedTo(box.decodedSize()) == box.size());
}

TEST_F(PhotoLoadTest, APhotoPastTheLimitsShowsTheMessageInTheBox) {
    writeRoundWithPhoto(QStringLiteral("lying.pcx"), test::writeLyingPcx);
    start();
    settle();
    PhotoBox& box = window().photoBox();
    EXPECT_FALSE(box.hasPicture());
    EXPECT_FALSE(box.isLoading());
    EXPECT_TRUE(box.refusal().contains(QStringLiteral("\"lying.pcx\""))) << box.refusal().toStdString();
    EXPECT_EQ(box.toolTip(), photo);
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-refused-photo"));
}

} // namespace
} // namespace scorewell::mainwindowtest
