#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace scorewell::cli {

class CommandLine;

// A command: its options that take a value, its flags, the names of its
// arguments (a name in brackets, "[PLAYERFILE]", may be left out; only the
// last ones may be), and what runs it (returning what goes to stdout).
struct CommandSpec {
    QString name;
    QStringList valueOptions;
    QStringList flags;
    QStringList arguments;
    QString (*run)(const CommandLine&);
};

// The parsed command line. Options ("--name value" or "--name=value") may
// stand before or after the command and its arguments; "--" ends them.
// Every command takes --course-file and --help.
class CommandLine {
public:
    // Throws UsageError for an unknown command or option, a missing option
    // value or the wrong number of arguments. With --help anywhere nothing
    // else is checked.
    static CommandLine parse(const QStringList& arguments, const std::vector<CommandSpec>& commands);

    bool helpRequested() const { return m_help; }
    const CommandSpec* command() const { return m_command; }
    QString option(const QString& name, const QString& fallback = QString()) const {
        return m_options.value(name, fallback);
    }
    // The value of `name`, which must be one of `allowed` (else UsageError).
    QString choice(const QString& name, const QStringList& allowed) const;
    bool flag(const QString& name) const { return m_flags.contains(name); }
    const QString& argument(int index) const { return m_arguments.at(index); }
    int argumentCount() const { return static_cast<int>(m_arguments.size()); }
    // --course-file; by default "CourseFl" in the working folder when it holds
    // one, else the one in the desktop program's data folder when that
    // exists, else the working folder's (which a write command creates).
    QString courseFile() const;
    // The course file in the folder the desktop program works in.
    static QString dataFolderCourseFile();

private:
    bool m_help = false;
    const CommandSpec* m_command = nullptr;
    QHash<QString, QString> m_options;
    QStringList m_flags;
    QStringList m_arguments;
};

} // namespace scorewell::cli
