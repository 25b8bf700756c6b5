/*
 * Turns one OverallStatistics into text in two layouts, NAME=VALUE lines and a JSON object. Both
 * loop over the same list of name and value pairs, so their names, order and number formatting
 * agree, and a variable added to that list shows up in both. The values are already text at that
 * point, so neither layout converts a number itself.
 */
#include "cli/statisticsoutput.h"

#include <QStringList>

namespace scorewell::cli {

std::vector<std::pair<QString, QString>> statisticsValues(const OverallStatistics& t) {
    const auto whole = [](long long v) { return QString::number(v); };
    // Rounds half away from zero and keeps trailing zeros: 1.775 gives "1.78" and 0 gives "0.00".
    // A value such as -0.004 becomes zero in the rounding and so has no minus.
    const auto dec = [](const Decimal& d) { return d.toString(2); };
    return {
        {QStringLiteral("TOT18ROUNDS"), whole(t.TOT18ROUNDS)},
        {QStringLiteral("AVESTROKES"), dec(t.AVESTROKES)},
        {QStringLiteral("AVESTROKESOVER"), dec(t.AVESTROKESOVER)},
        {QStringLiteral("TOTBEST"), whole(t.TOTBEST)},
        {QStringLiteral("TOTWORST"), whole(t.TOTWORST)},
        {QStringLiteral("AVEPUTTSROUND"), dec(t.AVEPUTTSROUND)},
        {QStringLiteral("AVEPUTTSHOLE"), dec(t.AVEPUTTSHOLE)},
        {QStringLiteral("AVEGREENS"), dec(t.AVEGREENS)},
        {QStringLiteral("AVEFAIRWAY"), dec(t.AVEFAIRWAY)},
        {QStringLiteral("AVEBUNKERS"), dec(t.AVEBUNKERS)},
        {QStringLiteral("AVEWATER"), dec(t.AVEWATER)},
        {QStringLiteral("AVEOOB"), dec(t.AVEOOB)},
        {QStringLiteral("AVELOSTBALLS"), dec(t.AVELOSTBALLS)},
        {QStringLiteral("AVEDRIVE"), dec(t.AVEDRIVE)},
        {QStringLiteral("AVEPAR3"), dec(t.AVEPAR3)},
        {QStringLiteral("AVEPAR4"), dec(t.AVEPAR4)},
        {QStringLiteral("AVEPAR5"), dec(t.AVEPAR5)},
        {QStringLiteral("TOTEAGLES"), whole(t.TOTEAGLES)},
        {QStringLiteral("TOTBIRDIES"), whole(t.TOTBIRDIES)},
        {QStringLiteral("TOTPARS"), whole(t.TOTPARS)},
        {QStringLiteral("TOTBOGIES"), whole(t.TOTBOGIES)},
        {QStringLiteral("TOTLOST"), whole(t.TOTLOST)},
        {QStringLiteral("TOTMONEY"), whole(t.TOTMONEY)},
        {QStringLiteral("TOT3HOLES"), whole(t.TOT3HOLES)},
        {QStringLiteral("TOT4HOLES"), whole(t.TOT4HOLES)},
        {QStringLiteral("TOT5HOLES"), whole(t.TOT5HOLES)},
        {QStringLiteral("TOTDRIVEHOLES"), whole(t.TOTDRIVEHOLES)},
    };
}

QString statisticsLines(const OverallStatistics& t) {
    QString out;
    for (const auto& [name, value] : statisticsValues(t))
        out += name + QLatin1Char('=') + value + QLatin1Char('\n');
    return out;
}

QString statisticsJson(const OverallStatistics& t) {
    QStringList members;
    // Nothing is escaped and the value gets no quotes, which holds only while the names are plain
    // identifiers and the values consist of digits, a point and a minus.
    for (const auto& [name, value] : statisticsValues(t))
        members.append(QStringLiteral("\"%1\": %2").arg(name, value));
    return QStringLiteral("{") + members.join(QStringLiteral(", ")) + QStringLiteral("}\n");
}

} // namespace scorewell::cli
