/*
 * Sorts holes into five bands by their average strokes over par and draws them as a bar chart. A
 * bar set has one colour for all its bars, so the chart stacks one set per band and a hole has a
 * value in at most one of them. A band's index in the table is also its index in the array of
 * values, which ties the lookup, the colours and the sets together.
 */
#include "ui/trends/holechart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>

namespace scorewell {

const std::array<HoleBand, 5>& holeBands() {
    static const std::array<HoleBand, 5> bands{{
        {"UNDERPAR", QStringLiteral("Under par"), QColor(0x1b, 0x7a, 0x3e), 0.0},
        {"NEARPAR", QStringLiteral("Par to +0.25"), QColor(0x8b, 0xc3, 0x4a), 0.25},
        {"QUARTEROVER", QStringLiteral("+0.25 to +0.5"), QColor(0xf2, 0xc0, 0x2c), 0.5},
        {"HALFOVER", QStringLiteral("+0.5 to +1"), QColor(0xef, 0x7d, 0x16), 1.0},
        {"ONEOVER", QStringLiteral("+1 or more"), QColor(0xc6, 0x28, 0x28),
         std::numeric_limits<double>::infinity()},
    }};
    return bands;
}

// Returns the first band whose limit lies above the value, so a limit itself belongs to the next
// band: -0.1 gives band 0, while 0.25 is not below 0.25 and gives band 2.
int holeBandOf(double overPar) {
    const auto& bands = holeBands();
    for (std::size_t b = 0; b < bands.size(); ++b)
        if (overPar < bands[b].below) return static_cast<int>(b);
    return static_cast<int>(bands.size()) - 1;
}

std::unique_ptr<QChart> makeHoleChart(const HoleTable& holes) {
    auto chart = std::make_unique<QChart>();
    chart->setTitle(QStringLiteral("Average strokes over par per hole"));
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->setAlignment(Qt::AlignRight);
    chart->setMargins(QMargins(4, 4, 4, 4));

    auto* series = new QStackedBarSeries;
    series->setObjectName(QStringLiteral("HOLES"));
    series->setBarWidth(0.7);
    double low = 0, high = 0;
    std::array<QList<qreal>, 5> values;
    for (const HoleFigure& hole : holes) {
        const bool drawn = hole.averageOverPar && hole.rounds > 0;
        const double over = drawn ? hole.averageOverPar->toDouble() : 0.0;
        // Band -1 matches no set, so an undrawn hole still adds a zero to all five and the values
        // stay in step with the hole labels.
        const int band = drawn ? holeBandOf(over) : -1;
        for (int b = 0; b < 5; ++b)
            values[static_cast<std::size_t>(b)].append(b == band ? over : 0.0);
        low = std::min(low, over);
        high = std::max(high, over);
    }
    for (std::size_t b = 0; b < holeBands().size(); ++b) {
        const HoleBand& band = holeBands()[b];
        auto* set = new QBarSet(band.caption);
        set->setObjectName(QString::fromLatin1(band.name));
        set->setColor(band.color);
        set->setBorderColor(band.color);
        set->append(values[b]);
        series->append(set);
    }
    chart->addSeries(series);

    auto* x = new QBarCategoryAxis;
    QStringList labels;
    for (const HoleFigure& hole : holes)
        labels.append(QString::number(hole.hole));
    x->append(labels);
    x->setTitleText(QStringLiteral("Hole"));
    chart->addAxis(x, Qt::AlignBottom);
    auto* y = new QValueAxis;
    // Limits go out to the next half stroke plus a quarter: -0.3 and 1.2 become -0.75 and 1.75.
    // Since low and high start at 0, the zero line is in range.
    y->setRange(std::floor(low * 2) / 2 - 0.25, std::ceil(high * 2) / 2 + 0.25);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%.2f"));
    y->setTitleText(QStringLiteral("Strokes over par"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    return chart;
}

} // namespace scorewell
