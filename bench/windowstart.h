#pragma once

#include <QString>

#include <optional>

namespace scorewell::bench {

// Writes the settings of a desktop program started in `folder` (its
// settings under `folder`/config) so that it opens `playerFile`.
bool prepareDesktopFolder(const QString& folder, const QString& playerFile);

// Starts `program` in `folder` on the offscreen platform (unless the
// environment names another), with its settings under `folder`/config,
// and answers the time in ms from just before the process was started to
// its window's first paint, which the program reports when asked to exit
// after it. Nothing when the program failed or reported no paint.
std::optional<double> timeToFirstPaint(const QString& program, const QString& folder);

} // namespace scorewell::bench
