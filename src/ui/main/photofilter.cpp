/*
 * Builds the filter string of a file dialog from a fixed list of formats followed by those Qt's
 * image readers report. A reported suffix is skipped when already listed, joined to the entry of
 * its usual spelling when there is one, or else given a new entry. The entries are then flattened
 * into name and pattern pairs.
 */
#include "ui/main/photofilter.h"

#include <QImageReader>
#include <QStringList>

#include <vector>

namespace scorewell {

namespace {

struct FilterEntry {
    QString name;
    QStringList suffixes;
};

// Other spellings of a format, by the spelling its entry is named by.
QString usualSpelling(const QString& suffix) {
    static const std::pair<const char*, const char*> spellings[] = {
        {"jpeg", "jpg"}, {"jfif", "jpg"}, {"tiff", "tif"}, {"svgz", "svg"}, {"heif", "heic"}};
    for (const auto& [other, usual] : spellings)
        if (suffix == QLatin1String(other)) return QLatin1String(usual);
    return suffix;
}

// The pointer leads into the vector, so it holds only until the next push_back.
FilterEntry* entryFor(std::vector<FilterEntry>& entries, const QString& suffix) {
    for (FilterEntry& entry : entries)
        if (entry.suffixes.contains(suffix, Qt::CaseInsensitive)) return &entry;
    return nullptr;
}

} // namespace

QString photoFilter() {
    // The dialog matches patterns whatever their letters' case.
    std::vector<FilterEntry> entries = {
        {QStringLiteral("Gif"), {QStringLiteral("GIF")}},
        {QStringLiteral("JPEG"), {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
        {QStringLiteral("Bitmap"), {QStringLiteral("BMP")}},
        {QStringLiteral("Paintbrush"), {QStringLiteral("PCX")}}, // our own reader
        {QStringLiteral("Windows Metafile"), {QStringLiteral("WMF")}},
        {QStringLiteral("Icon"), {QStringLiteral("ICO")}},
    };
    for (const QByteArray& format : QImageReader::supportedImageFormats()) {
        const QString suffix = QString::fromLatin1(format).toLower();
        // A reported "gif" stops here, since the comparison finds "GIF".
        if (entryFor(entries, suffix)) continue;
        const QString usual = usualSpelling(suffix);
        // "jfif" has the usual spelling "jpg", so it joins the JPEG entry.
        if (FilterEntry* entry = entryFor(entries, usual)) {
            entry->suffixes << suffix;
            continue;
        }
        // If "tiff" comes first, the entry TIF gets both "tif" and "tiff", and a later "tif" is
        // skipped as known.
        FilterEntry entry{usual.toUpper(), {usual}};
        if (usual != suffix) entry.suffixes << suffix;
        entries.push_back(entry);
    }

    QStringList parts = {QStringLiteral("ALL"), QStringLiteral("*.*")};
    for (const FilterEntry& entry : entries) {
        QStringList patterns;
        for (const QString& suffix : entry.suffixes)
            patterns << QStringLiteral("*.") + suffix;
        // The JPEG entry begins as "JPEG|*.jpg;*.jpeg".
        parts << entry.name << patterns.join(u';');
    }
    return parts.join(u'|');
}

} // namespace scorewell
