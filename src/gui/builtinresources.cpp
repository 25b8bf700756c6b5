#include "gui/builtinresources.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include <memory>

// The resources live in a static library, so they are registered by hand:
// nothing else would make the linker keep them.
static void registerBuiltinResources() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace scorewell {

QString builtinResourcePath(QStringView name) {
    registerBuiltinResources();
    if (name.isEmpty() || name.contains(u'/')) return {};
    const QString exact = QStringLiteral(":/") + name.toString();
    if (QFile::exists(exact)) return exact;
    const QStringList entries = QDir(QStringLiteral(":/")).entryList(QDir::Files);
    for (const QString& entry : entries) {
        if (name.compare(entry, Qt::CaseInsensitive) == 0) return QStringLiteral(":/") + entry;
    }
    return {};
}

QByteArray pictureFormat(const QByteArray& head) {
    static const struct {
        QByteArray signature;
        const char* format;
    } known[] = {{QByteArrayLiteral("\x89PNG\r\n\x1a\n"), "png"},
                 {QByteArrayLiteral("\xff\xd8\xff"), "jpeg"},
                 {QByteArrayLiteral("GIF87a"), "gif"},
                 {QByteArrayLiteral("GIF89a"), "gif"},
                 {QByteArrayLiteral("\0\0\1\0"), "ico"},
                 {QByteArrayLiteral("BM"), "bmp"}};
    for (const auto& entry : known)
        if (head.startsWith(entry.signature)) return entry.format;
    return {};
}

namespace {

// A reader of a built-in file told the format its first bytes name: the
// names keep their historical extensions ("plus1.gif" holds a PNG). Null
// when the format is not one pictureFormat knows.
std::unique_ptr<QImageReader> builtinReader(QFile& file) {
    const QByteArray format = file.open(QIODevice::ReadOnly) ? pictureFormat(file.read(8)) : QByteArray();
    if (format.isEmpty()) return nullptr;
    file.seek(0);
    auto reader = std::make_unique<QImageReader>(&file, format);
    reader->setAutoDetectImageFormat(false);
    return reader;
}

} // namespace

QImage builtinPicture(QStringView name) {
    const QString path = builtinResourcePath(name);
    if (path.isEmpty()) return {};
    QFile file(path);
    const auto reader = builtinReader(file);
    return reader ? reader->read() : QImage(path);
}

QIcon builtinIcon(QStringView name) {
    const QString path = builtinResourcePath(name);
    if (path.isEmpty()) return {};
    QFile file(path);
    const auto reader = builtinReader(file);
    if (!reader) return QIcon(path);
    // Every picture in the file, as QIcon(path) would take them.
    QIcon icon;
    do {
        const QImage image = reader->read();
        if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    } while (reader->jumpToNextImage());
    return icon;
}

} // namespace scorewell
