#pragma once

#include "trends/holefigures.h"

#include <QColor>
#include <QString>
#include <array>

#include <memory>

class QChart;

namespace scorewell {

// How a hole plays, by its average strokes over par, from good to bad: the
// bands of the hole chart, each a bar set of its own colour.
struct HoleBand {
    const char* name; // object name of its bar set
    QString caption;
    QColor color;
    double below; // the band holds averages below this and at or above the previous band's
};
const std::array<HoleBand, 5>& holeBands();
// The band of an average over par.
int holeBandOf(double overPar);

// The average over par of each hole as a bar coloured by its band; a hole
// without par or without rounds has no bar.
std::unique_ptr<QChart> makeHoleChart(const HoleTable& holes);

} // namespace scorewell
