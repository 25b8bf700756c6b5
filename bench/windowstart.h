#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace scorewell::bench {

// Writes the settings of a desktop program started in `folder` (its
// settings under `folder`/config) so that it opens `playerFile`.
bool prepareDesktopFolder(const QString& folder, const QString& playerFile);

// Starts `program` with `arguments` in `folder` on the Qt platform
// `platform` ("offscreen", or "xcb" for the X display the environment
// names), with its settings under `folder`/config and a data folder of its
// own (a temporary one: backups never reach the user's), none of the Qt or
// program variables of this process's environment, and answers the time in
// ms from just before the process was started to its window's first
// paint, which the program reports when asked to exit after it. Nothing
// when the program failed or reported no paint.
std::optional<double> timeToFirstPaint(const QString& program, const QString& folder,
                                       const char* platform = "offscreen", const QStringList& arguments = {});

// Runs `program` with `arguments` in `folder` as timeToFirstPaint() starts
// it (its own settings and data folder), its output thrown away, and
// answers the time in ms from just before it started to its end; nothing
// when it failed.
std::optional<double> timedProcess(const QString& program, const QStringList& arguments,
                                   const QString& folder);

} // namespace scorewell::bench
