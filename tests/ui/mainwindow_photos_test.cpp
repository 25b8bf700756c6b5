/*
 * Drives the photo commands of the main window from the file chooser through to the stored round.
 * Each test starts with one round without photos and a small picture on disk, answers the dialogs
 * by handlers set up before the command that opens them, and then compares the photo box with the
 * records in the player file. Both the live rounds and the full count of stored records are read,
 * because saving a photo adds a record.
 */
#include "mainwindow_fixture.h"

#include "ui/kit/imagecontrol.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QMessageBox>

#include <algorithm>

namespace scorewell::mainwindowtest {
namespace {

// One round without photos, and a picture file to give it.
class PhotosTest : public MainWindowTest {
protected:
    QString picture;

    // The course, the round and the picture are all on disk before the program starts, since the
    // start-up loads the list the tests work on.
    void SetUp() override {
        writeCourses({Augusta});
        writePlayerFile({makeRound(Augusta, 5)});
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        picture = dir.filePath(QStringLiteral("green.png"));
        ASSERT_TRUE(image.save(picture));
        start(QSize(640, 400));
        settle();
    }

    // Opens the viewer through `control`; returns the picture it showed.
    QString viewThrough(MainControl control) {
        // Stays empty when the viewer has no IM control or shows no picture, so a comparison with
        // a path then fails.
        QString shown;
        whenModal([&](QWidget& viewer) {
            EXPECT_EQ(viewer.objectName(), QStringLiteral("GRAPHIC"));
            if (auto* image = viewer.findChild<ImageControl*>(QStringLiteral("IM")))
                shown = image->hasPicture() ? image->pictureName() : QString();
            scorewell::test::saveScreenshot(viewer, QStringLiteral("mainwindow-photo-viewer"));
            clickButton(viewer, QStringLiteral("OK"));
        });
        // Only photo #1's button is clicked; every other control is triggered as a menu action.
        if (control == MainControl::IMAGEBUTTON)
            click(QStringLiteral("IMAGEBUTTON"));
        else
            window().action(control)->trigger();
        settle();
        return shown;
    }
};

TEST_F(PhotosTest, ARoundWithoutAPhotoShowsTheFlagAt100By60) {
    EXPECT_EQ(window().photoBox().pictureName(), QStringLiteral("flag.gif"));
    EXPECT_EQ(window().IWIDTH(), 100);
    EXPECT_EQ(window().IHEIGHT(), 60);
    // The expected 100 by 60 is in the window's own units, so it is converted to widget size
    // before the comparison.
    EXPECT_EQ(window().photoBox().size(), window().units().size(100, 60));
}

TEST_F(PhotosTest, AChosenPhotoIsSavedAtOnceShownAndViewed) {
    QString title;
    whenModal([&](QWidget& dialog) {
        title = dialog.windowTitle();
        answerFileDialog(dialog, picture);
    });
    click(QStringLiteral("ADDBUTTON"));
    settle();

    EXPECT_EQ(title, QStringLiteral("Pick a Graphic File"));
    ASSERT_EQ(liveRounds().size(), 1u);
    EXPECT_EQ(liveRounds()[0].GRAPHICFILE[0].str(), picture);
    EXPECT_EQ(window().photoBox().pictureName(), picture);
    // The conversion runs the other way here: the picture's 60 by 40 pixels become window units,
    // the measure IWIDTH and IHEIGHT use.
    const QSize natural = window().units().units(QSize(60, 40));
    EXPECT_EQ(window().IWIDTH(), natural.width());
    EXPECT_EQ(window().IHEIGHT(), natural.height());
    scorewell::test::saveScreenshot(window(), QStringLiteral("mainwindow-with-photo"));

    // The button only shows the photo; the menu item saves the round again.
    const std::size_t versions = storedRounds().size();
    EXPECT_EQ(viewThrough(MainControl::IMAGEBUTTON), picture);
    EXPECT_EQ(storedRounds().size(), versions);
    EXPECT_EQ(viewThrough(MainControl::GRAPHICVIEW), picture);
    // Saving again adds one stored record and leaves one live round, so the earlier version stays
    // in the file as a dead record.
    EXPECT_EQ(storedRounds().size(), versions + 1);
    ASSERT_EQ(liveRounds().size(), 1u);
    EXPECT_EQ(liveRounds()[0].GRAPHICFILE[0].str(), picture);
}

// The chooser offers every picture the photo box can show under a filter
// of its own: PNG, and a JPEG spelt either way, as well as the pictures
// of the long-standing entries, which keep their place and names.
TEST_F(PhotosTest, TheChooserListsEveryFormatThePhotoBoxCanShow) {
    QStringList filters;
    // Starts as true so that the check below fails if the handler never ran.
    bool caseSensitive = true;
    whenModal([&](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        caseSensitive = dialog->filter().testFlag(QDir::CaseSensitive);
        dialog->reject();
    });
    click(QStringLiteral("ADDBUTTON"));
    settle();

    EXPECT_FALSE(caseSensitive);
    const QStringList standing = {QStringLiteral("ALL (*)"),
                                  QStringLiteral("Gif (*.GIF)"),
                                  QStringLiteral("JPEG (*.jpg *.jpeg)"),
                                  QStringLiteral("Bitmap (*.BMP)"),
                                  QStringLiteral("Paintbrush (*.PCX)"),
                                  QStringLiteral("Windows Metafile (*.WMF)"),
                                  QStringLiteral("Icon (*.ICO)")};
    ASSERT_GE(filters.size(), standing.size());
    // Only the leading entries are compared, which leaves room for further filters after the
    // standing ones.
    EXPECT_EQ(filters.mid(0, standing.size()), standing);

    QStringList names = {QStringLiteral("photo.png"), QStringLiteral("photo.jpeg"),
                         QStringLiteral("PHOTO.JPG"), QStringLiteral("photo.pcx")};
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        names << QStringLiteral("photo.") + QString::fromLatin1(format);
    for (const QString& name : names) {
        // The first filter, ALL (*), is skipped because it would match every name and prove
        // nothing.
        const bool listed = std::any_of(filters.begin() + 1, filters.end(), [&name](const QString& filter) {
            // Takes the patterns out of the brackets: "JPEG (*.jpg *.jpeg)" gives "*.jpg *.jpeg",
            // which is then split at the space. QDir::match ignores case, so PHOTO.JPG matches
            // *.jpg.
            const QString patterns = filter.section(u'(', 1).chopped(1);
            return QDir::match(patterns.split(u' '), name);
        });
        EXPECT_TRUE(listed) << name.toStdString() << " in " << filters.join(u',').toStdString();
    }
}

// The third photo command must fill index 2 of GRAPHICFILE and leave index 0 blank, which is why
// the panel keeps the flag.
TEST_F(PhotosTest, PhotosTwoAndThreeGoToTheirOwnFields) {
    whenModal([&](QWidget& dialog) { answerFileDialog(dialog, picture); });
    window().action(MainControl::GRAPHICNEW3)->trigger();
    settle();
    ASSERT_EQ(liveRounds().size(), 1u);
    EXPECT_EQ(liveRounds()[0].GRAPHICFILE[2].str(), picture);
    EXPECT_TRUE(liveRounds()[0].GRAPHICFILE[0].isBlank());
    EXPECT_EQ(window().photoBox().pictureName(), QStringLiteral("flag.gif")); // the panel shows photo #1
    EXPECT_EQ(viewThrough(MainControl::GRAPHICVIEW3), picture);
}

TEST_F(PhotosTest, APathTooLongToKeepIsRefusedWhole) {
    QString folder = dir.path();
    // Each pass adds 37 characters, in folder names short enough for common file systems. A
    // temporary path of 50 characters grows to 235, and the file name makes it 245.
    while (folder.size() < 200)
        folder += QStringLiteral("/a-folder-with-a-long-name-for-photos");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString longPath = folder + QStringLiteral("/green.png");
    ASSERT_TRUE(QFile::copy(picture, longPath));
    const std::size_t versions = storedRounds().size();

    QString told;
    whenModal([&](QWidget& dialog) {
        // The handler for the refusal box is set up inside the first one, before the path is
        // given, because accepting that path is what brings the box up.
        whenModal([&](QWidget& box) {
            told = box.windowTitle();
            clickButton(box, QStringLiteral("ButtonOk"));
        });
        answerFileDialog(dialog, longPath);
    });
    click(QStringLiteral("ADDBUTTON"));
    settle();

    EXPECT_EQ(told, QStringLiteral("Photo Not Added"));
    // An unchanged count shows that the round was not saved at all, and the blank field that no
    // shortened path was kept.
    EXPECT_EQ(storedRounds().size(), versions);
    EXPECT_TRUE(liveRounds()[0].GRAPHICFILE[0].isBlank());
}

} // namespace
} // namespace scorewell::mainwindowtest
