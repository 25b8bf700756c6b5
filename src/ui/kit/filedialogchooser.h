#pragma once

#include "data/filechooser.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace scorewell {

// The file chooser of the desktop program: Qt's own file dialog (never the
// platform's), with the request's title and filter. The open kind accepts
// only an existing file; the save kind asks before overwriting one.
// When the filter's first pattern names one extension ("*.GLF"), that is
// the default extension: a name saved without an extension gets it, and a
// name opened without one that does not exist is looked for with it.
class FileDialogChooser final : public FileChooser {
public:
    explicit FileDialogChooser(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<QString> choose(const FileChooserRequest& request) override;

    // "ALL|*.*|Gif|*.GIF" as the dialog's name filters: "ALL (*)",
    // "Gif (*.GIF)". "*.*" means every file, as it does in such filters.
    static QStringList nameFilters(const QString& filter);
    // "GLF" for "Scorewell|*.GLF|ALL|*.*"; empty when the first pattern is
    // not a single extension.
    static QString defaultSuffix(const QString& filter);

private:
    QPointer<QWidget> m_parent;
};

} // namespace scorewell
