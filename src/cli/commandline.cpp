/*
 * Turns the argument list into a checked CommandLine and settles which course file a command uses.
 * Parsing sorts the arguments into options, flags and positional words before the command is
 * known, since options may precede it. The first positional word then picks the command, and the
 * rest is checked against that entry. The result points into the caller's command list, so the
 * list must outlive it.
 */
#include "cli/commandline.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "cli/commandfailure.h"
#include "cli/nearestname.h"

#include <algorithm>
#include <optional>

namespace scorewell::cli {

namespace {

const QString CourseFileOption = QStringLiteral("course-file");
const QString HelpFlag = QStringLiteral("help");

// A name two edits from a command ("stat", "rpeort") is taken for a slip of the keys.
constexpr int SuggestionReach = 2;

QString unknownCommand(const QString& name, const std::vector<CommandSpec>& commands) {
    QStringList names;
    for (const CommandSpec& c : commands)
        names.append(c.name);
    const QString refusal = QStringLiteral("unknown command \"%1\"").arg(name);
    if (const auto nearest = nearestName(name, names, SuggestionReach))
        return refusal + QStringLiteral("; did you mean \"%1\"?").arg(*nearest);
    return refusal;
}

} // namespace

QString CommandLine::dataFolderCourseFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Scorewell/CourseFl");
}

QString CommandLine::courseFile() const {
    // A name given explicitly is returned without checking that the file exists.
    if (m_options.contains(CourseFileOption)) return m_options.value(CourseFileOption);
    const QString here = QStringLiteral("CourseFl");
    if (!QFileInfo::exists(here) && QFileInfo::exists(dataFolderCourseFile())) return dataFolderCourseFile();
    return here;
}

CommandLine CommandLine::parse(const QStringList& arguments, const std::vector<CommandSpec>& commands) {
    // Whether an option takes the next argument must be known before the command is, so the value
    // options of all commands are pooled.
    QStringList valueOptions{CourseFileOption};
    for (const CommandSpec& c : commands)
        valueOptions += c.valueOptions;

    CommandLine line;
    QStringList positional;
    QStringList given; // option and flag names in the order given
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == QLatin1String("--")) {
            positional += arguments.mid(i + 1);
            break;
        }
        if (arg == QLatin1String("-h")) {
            line.m_help = true;
            continue;
        }
        if (!arg.startsWith(QLatin1String("--"))) {
            positional.append(arg);
            continue;
        }
        QString name = arg.mid(2);
        std::optional<QString> value;
        // Only the first "=" splits, so "--tab=a=b" gives tab the value "a=b".
        if (const qsizetype eq = name.indexOf(QLatin1Char('=')); eq >= 0) {
            value = name.mid(eq + 1);
            name.truncate(eq);
        }
        if (name == HelpFlag) {
            line.m_help = true;
            continue;
        }
        given.append(name);
        if (valueOptions.contains(name)) {
            if (!value) {
                if (i + 1 >= arguments.size())
                    throw UsageError(QStringLiteral("option --%1 needs a value").arg(name));
                // The next argument is taken whatever it looks like: "--tab --json" asks for a tab
                // named "--json". Advancing i keeps it from being read again.
                value = arguments.at(++i);
            }
            // Inserting replaces an earlier value, so the last of several equal options counts.
            line.m_options.insert(name, *value);
        } else {
            if (value) throw UsageError(QStringLiteral("option --%1 takes no value").arg(name));
            line.m_flags.append(name);
        }
    }
    // Leaves command() null, so a caller must ask helpRequested() first.
    if (line.m_help) return line;

    if (positional.isEmpty()) throw UsageError(QStringLiteral("no command given"));
    const QString name = positional.takeFirst();
    for (const CommandSpec& c : commands)
        if (c.name == name) line.m_command = &c;
    if (!line.m_command) throw UsageError(unknownCommand(name, commands));
    const CommandSpec& command = *line.m_command;

    // An option of another command gets this far: "courses --tab X" stores X under tab and is
    // refused here.
    for (const QString& option : given) {
        const bool known = option == CourseFileOption || command.valueOptions.contains(option) ||
                           command.flags.contains(option);
        if (!known) {
            QStringList options{CourseFileOption};
            options += command.valueOptions + command.flags;
            throw UsageError(QStringLiteral("%1 has no option --%2; its options are --%3")
                                 .arg(command.name, option, options.join(QStringLiteral(", --"))));
        }
    }
    // Bracketed names are optional: report lists NAME and [PLAYERFILE], so one or two arguments
    // pass.
    const qsizetype required =
        std::count_if(command.arguments.begin(), command.arguments.end(),
                      [](const QString& a) { return !a.startsWith(QLatin1Char('[')); });
    if (positional.size() < required || positional.size() > command.arguments.size())
        throw UsageError(QStringLiteral("%1 takes %2")
                             .arg(command.name, command.arguments.isEmpty()
                                                    ? QStringLiteral("no arguments")
                                                    : command.arguments.join(QLatin1Char(' '))));
    line.m_arguments = positional;
    return line;
}

// The first entry of `allowed` doubles as the default, so the list must not be empty and its order
// matters. The comparison is case-sensitive.
QString CommandLine::choice(const QString& name, const QStringList& allowed) const {
    const QString value = option(name, allowed.first());
    if (!allowed.contains(value))
        throw UsageError(QStringLiteral("--%1 must be one of %2").arg(name, allowed.join(QLatin1Char('|'))));
    return value;
}

} // namespace scorewell::cli
