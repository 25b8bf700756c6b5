/*
 * Checks that DeferredIconStyle hands out the two tool bar overflow icons without loading an image
 * format plugin, and that the icons then match those of a plain Fusion style pixel for pixel. The
 * plugins loaded are read from the process's memory map before and after each icon is fetched. The
 * plain style is asked for its icon only after that comparison, since it could load a plugin
 * itself.
 */
#include "ui/kit/deferrediconstyle.h"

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
    // Linux only; elsewhere the open fails and the list is empty.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return {};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line.mid(line.lastIndexOf('/') + 1));
    // A library is mapped in several pieces, each with its own line.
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
            for (const qreal ratio : {1.0, 2.0}) // a high-density screen asks for more pixels
                EXPECT_EQ(icon.pixmap(QSize(side, side), ratio).toImage(),
                          expected.pixmap(QSize(side, side), ratio).toImage())
                    << which << " at " << side << " x" << ratio;
    }
    EXPECT_EQ(picture(style.standardIcon(QStyle::SP_MessageBoxWarning), 32),
              picture(plain->standardIcon(QStyle::SP_MessageBoxWarning), 32));
}

} // namespace
