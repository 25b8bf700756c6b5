/*
 * Writes laid-out pages as plain text. Each item becomes one line whose form depends on its kind,
 * and small helpers format the rectangles, colours, alignment and quoted text that several kinds
 * share. Items are written in their stored order, so a change in drawing order changes the dump.
 */
#include "reports/pagedump.h"

#include <QStringList>

namespace scorewell {

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString colourText(QRgb colour) {
    // The mask drops the alpha byte and the padding keeps six digits, so 0xFF0000FF becomes
    // #0000ff.
    return QStringLiteral("#%1").arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

QString justificationText(Justification justification) {
    switch (justification) {
    case Justification::Right:
        return QStringLiteral("right");
    case Justification::Centre:
        return QStringLiteral("centre");
    case Justification::Left:
        break;
    }
    return QStringLiteral("left");
}

QString quoted(QString text) {
    // Backslashes are doubled first; in the other order the ones added before quotes would be
    // doubled as well.
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString itemLine(const PageItem& item) {
    switch (item.kind) {
    case PageItem::Kind::Text:
        // The item's own text goes in with the last arg call, so a "%1" inside it is not replaced
        // by a later value.
        return QStringLiteral("text %1 %2 %3 %4 %5 %6 %7 %8")
            .arg(rectText(item.rect), item.font.face)
            .arg(item.font.points)
            .arg(item.font.weight)
            .arg(colourText(item.font.colour), justificationText(item.justification),
                 item.transparent ? QStringLiteral("transparent") : QStringLiteral("opaque"),
                 quoted(item.text));
    case PageItem::Kind::Image:
        // Only the picture's pixel size is given, so two pictures of equal size look alike here.
        return QStringLiteral("image %1 %2x%3")
            .arg(rectText(item.rect))
            .arg(item.image.width())
            .arg(item.image.height());
    case PageItem::Kind::Line:
        return QStringLiteral("line %1").arg(rectText(item.rect));
    case PageItem::Kind::Box:
        return QStringLiteral("box %1 %2")
            .arg(rectText(item.rect), item.fill ? colourText(*item.fill) : QStringLiteral("unfilled"));
    }
    return {};
}

} // namespace

QString dumpPage(const ReportPage& page) {
    QString text;
    for (const PageItem& item : page.items)
        text += itemLine(item) + QLatin1Char('\n');
    return text;
}

QString dumpPages(const std::vector<ReportPage>& pages) {
    QString text;
    // Pages are numbered from 1, and a page without items still gets its heading line.
    for (std::size_t i = 0; i < pages.size(); ++i)
        text += QStringLiteral("page %1 %2x%3\n")
                    .arg(i + 1)
                    .arg(pages[i].size.width())
                    .arg(pages[i].size.height()) +
                dumpPage(pages[i]);
    return text;
}

} // namespace scorewell
