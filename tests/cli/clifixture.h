#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace scorewell::test {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// What a file is: missing, or its bytes and modification time.
struct FileState {
    bool exists = false;
    QByteArray bytes;
    QDateTime modified;
    friend bool operator==(const FileState&, const FileState&) = default;
};

// A fresh folder in which scorewell-cli runs (its working directory, so
// "CourseFl" lands there), with its own empty config and data folders.
class CliTest : public ::testing::Test {
protected:
    // Gives the owner back every folder a test locked, so that it can be removed.
    ~CliTest() override;
    CliResult run(const QStringList& arguments) const;
    // run() under strace, which kills the command at its `when`th call of
    // `syscall` (a kill -9 at that point). False when strace is missing.
    bool runKilled(const QString& syscall, int when, const QStringList& arguments) const;
    static bool haveStrace();
    // run() with every file it writes limited to `kib` KiB, so that a write
    // fails as on a full disk (with EFBIG; the signal is ignored).
    CliResult runWithFileSizeLimit(int kib, const QStringList& arguments) const;
    // run() as a user whom file permissions bind: nobody when the tests run
    // as root, else the user running them, so a test denies the owner and
    // everyone else alike. nullopt when root cannot become nobody.
    std::optional<CliResult> runUnprivileged(const QStringList& arguments) const;
    // What the commands left in their temporary folder (TMPDIR).
    QStringList temporaryLeftovers() const;
    // run(), expecting success.
    QString ok(const QStringList& arguments) const;

    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QString& text) const;
    void writeBytes(const QString& name, const QByteArray& bytes) const;
    // A file that is no database: the first bytes of a PNG picture.
    void writePicture(const QString& name) const;
    FileState state(const QString& name) const;
    // The names in the folder (and in the config folder), sorted.
    QStringList listing() const;

    // Two courses: "Pine Valley" Blue (par 72: pars 4 4 3 5 4 4 3 5 4 twice)
    // and "Oak Hills" White (par 70).
    void importTwoCourses() const;
    // The two courses and, in "p.glf", one round on Pine Valley: 4 strokes
    // and 2 putts a hole.
    void importCoursesAndARound() const;
    // The two courses and, in "p.glf" (from "rounds.csv"), two rounds: on
    // Pine Valley with 4 strokes a hole and a fee of 10, on Oak Hills with 5
    // and 20; 2 putts a hole each.
    void importCoursesAndTwoRounds() const;
    // A round file line set for the courses above: the header plus `lines`.
    static QString roundsCsv(const QStringList& lines);

    QTemporaryDir m_dir;
    QTemporaryDir m_tmp; // TMPDIR of every command

private:
    // `inChild` runs in the child process before the program starts.
    CliResult start(const QString& program, const QStringList& arguments,
                    const std::function<void()>& inChild = {}) const;
};

// Test text from a literal.
inline QString q(const char* text) {
    return QString::fromUtf8(text);
}
// Arguments from literals.
inline QStringList args(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* a : list)
        out << QString::fromUtf8(a);
    return out;
}

// Eighteen strokes or putts as CSV cells.
QString holes(const QList<int>& values);

} // namespace scorewell::test
