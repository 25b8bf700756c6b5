#pragma once

#include <QString>

#include <optional>

namespace scorewell {

enum class FileChooserKind {
    Open, // the file must exist
    Save, // asks before overwriting an existing file
};

struct FileChooserRequest {
    QString title;
    // Pairs of description and pattern separated by '|'.
    QString filter;
    FileChooserKind kind = FileChooserKind::Open;
};

// The filter of every player file dialog.
inline QString playerFileFilter() {
    return QStringLiteral("Scorewell|*.GLF|ALL|*.*");
}

// The file dialog seam: the desktop program shows the platform's dialog,
// tests answer with a path. nullopt when the user cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> choose(const FileChooserRequest& request) = 0;
};

} // namespace scorewell
