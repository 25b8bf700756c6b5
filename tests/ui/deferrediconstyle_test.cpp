#include "reports/builtinresources.h"
#include "ui/main/deferrediconstyle.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

using namespace scorewell;

namespace {

// The image format plugins this process has loaded so far.
QStringList imagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    plugins.removeDuplicates();
    return plugins;
}

QImage picture(const QIcon& icon, int side) {
    return icon.pixmap(side, side).toImage();
}

TEST(DeferredIconStyle, ReadsTheOverflowIconsWhenFirstDrawnAndDrawsWhatItsStyleWould) {
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
    DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));

    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QStringList before = imagePluginsLoaded();
        const QIcon icon = style.standardIcon(which);
        EXPECT_EQ(imagePluginsLoaded(), before) << "read at once: " << which;

        const QIcon expected = plain->standardIcon(which);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        for (const int side : {8, 16, 32})
            EXPECT_EQ(picture(icon, side), picture(expected, side)) << which << " at " << side;
    }
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_MessageBoxWarning), 32),
              picture(plain->standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

// The built-in icons are read with their format named; they must come out
// as Qt finding the format of each file would give them, also where a name
// keeps an old extension for a picture of another format ("plus1.gif").
TEST(BuiltinIcon, GivesEveryIconAsReadingTheFileWould) {
    builtinResourcePath(u"ghole.ico"); // registers the resources
    int compared = 0;
    for (const QString& name :
         QDir(QStringLiteral(":/"))
             .entryList({QStringLiteral("*.ico"), QStringLiteral("*.gif")}, QDir::Files)) {
        const QIcon icon = builtinIcon(name);
        const QIcon expected(QStringLiteral(":/") + name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes()) << name.toStdString();
        for (const int side : {16, 24, 32, 48})
            EXPECT_EQ(picture(icon, side), picture(expected, side)) << name.toStdString() << " at " << side;
        ++compared;
    }
    EXPECT_GE(compared, 18);

    EXPECT_TRUE(builtinIcon(u"nothing.ico").isNull());
}

} // namespace
