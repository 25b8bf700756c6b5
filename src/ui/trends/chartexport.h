#pragma once

#include <QString>

#include <optional>

class QChartView;

namespace scorewell {

enum class ChartFile { Png, Svg };

// Writes what the chart view shows to `path` as a PNG image (at twice the
// view's size) or an SVG drawing. The file is replaced only once it is
// written whole. Returns the reason when it could not be written.
std::optional<QString> saveChart(QChartView& view, const QString& path, ChartFile kind);

} // namespace scorewell
