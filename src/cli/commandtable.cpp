/*
 * Holds the list of commands that the command line is checked against, and the help text that
 * describes the same commands to the user. CommandLine::parse learns from the list which options
 * take a value, finds the entry by its name and checks the options and the argument count against
 * it; the function pointer in that entry leads to the code that carries the command out. Nothing
 * derives the text from the list, so a command, option or argument changed in one has to be
 * changed by hand in the other.
 */
#include "cli/commands.h"

namespace scorewell::cli {

// The list is built on the first call and lives until the program ends. CommandLine::parse keeps
// the address of the matching entry, so callers should pass this vector itself: with a local copy,
// command() would dangle once the copy was destroyed. Names must stay distinct, because parse
// compares them exactly and runs through the whole list, so the later of two equal names would
// win. With distinct names the order of the entries does not affect which one is matched.
const std::vector<CommandSpec>& commandSpecs() {
    // Each entry gives name, value options, flags, arguments and function. The three lists share
    // one type, so the compiler accepts a word in the wrong one: with "json" among the value
    // options, "stats --json FILE" would take FILE as its value and then fail for want of an
    // argument. A value option here must not be a flag in another entry, as parse pools the value
    // options. --course-file and --help are left out because parse handles them itself. Listing an
    // option only permits it: "holes FILE" passes parse without --course or --tee, so requiring
    // them is left to the function.
    static const std::vector<CommandSpec> commands{
        {QStringLiteral("stats"),
         {QStringLiteral("tab")},
         {QStringLiteral("json")},
         {QStringLiteral("PLAYERFILE")},
         &runStats},
        {QStringLiteral("rounds"),
         {QStringLiteral("order"), QStringLiteral("tab"), QStringLiteral("format")},
         {},
         {QStringLiteral("PLAYERFILE")},
         &runRounds},
        {QStringLiteral("courses"), {QStringLiteral("format")}, {}, {}, &runCourses},
        {QStringLiteral("import-courses"), {}, {}, {QStringLiteral("FILE.csv")}, &runImportCourses},
        {QStringLiteral("import-rounds"),
         {},
         {QStringLiteral("keep-unknown-courses"), QStringLiteral("allow-duplicates")},
         {QStringLiteral("PLAYERFILE"), QStringLiteral("FILE.csv")},
         &runImportRounds},
        {QStringLiteral("export-rounds"), {}, {}, {QStringLiteral("PLAYERFILE")}, &runExportRounds},
        {QStringLiteral("export-courses"), {}, {}, {}, &runExportCourses},
        {QStringLiteral("trends"),
         {QStringLiteral("tab"), QStringLiteral("format")},
         {},
         {QStringLiteral("PLAYERFILE")},
         &runTrends},
        {QStringLiteral("holes"),
         {QStringLiteral("course"), QStringLiteral("tee"), QStringLiteral("format")},
         {},
         {QStringLiteral("PLAYERFILE")},
         &runHoles},
        {QStringLiteral("handicap"),
         {QStringLiteral("format")},
         {},
         {QStringLiteral("PLAYERFILE")},
         &runHandicap},
        {QStringLiteral("report"),
         {QStringLiteral("pdf"), QStringLiteral("course"), QStringLiteral("date"), QStringLiteral("score"),
          QStringLiteral("tab")},
         {},
         {QStringLiteral("NAME"), QStringLiteral("[PLAYERFILE]")},
         &runReport},
        {QStringLiteral("backups"), {}, {}, {QStringLiteral("[PLAYERFILE]")}, &runBackups},
        {QStringLiteral("restore"),
         {},
         {},
         {QStringLiteral("BACKUP"), QStringLiteral("PLAYERFILE")},
         &runRestore},
    };
    // Every call returns the same vector, so entry addresses stay valid and equal from one call to
    // the next. It is const, so no later insertion can move the entries.
    return commands;
}

// Several statements in this text repeat rules that are set in code and must change with them. The
// default of --course-file follows CommandLine::courseFile, the exit statuses 1 and 2 belong to
// CommandFailure and UsageError, and brackets around an argument match the bracketed names in the
// command list. The --version of the usage lines is not in that list and parse has no branch for
// it: given alone it would end in "no command given", so it has to be handled before parse is
// called.
QString helpText() {
    // The compiler joins the adjacent literals into one string, so each line needs its own \n and
    // carries its indentation inside the quotes; a forgotten \n would run two lines together. No
    // arguments are filled in, so command names, defaults and ranges are plain words that no
    // compiler check ties to the code. The grouping into commands that read and commands that
    // write exists only here, as CommandSpec has no field for it; a new command has to be put
    // under the right heading by hand.
    return QStringLiteral(
        "Usage: scorewell-cli COMMAND [OPTIONS] [ARGUMENTS]\n"
        "       scorewell-cli --version\n"
        "\n"
        "Works on a player file and the course file without opening a window.\n"
        "Options may stand before or after the command and its arguments.\n"
        "\n"
        "Options of every command:\n"
        "  --course-file F   the course file (default: CourseFl in the working folder\n"
        "                    when it holds one, else the one in the folder the\n"
        "                    desktop program uses, $XDG_DATA_HOME/Scorewell; a\n"
        "                    command that only reads fails when there is none)\n"
        "  --help            show this text\n"
        "\n"
        "Commands that only read (they never write to any file):\n"
        "  stats [--tab NAME] [--json] PLAYERFILE\n"
        "      The overall statistics of the complete 18-hole rounds under the tab\n"
        "      ALL (default) or the course tab NAME, one NAME=VALUE line each, or\n"
        "      one JSON object with --json.\n"
        "  rounds [--order course|score|date] [--tab NAME] [--format text|csv] PLAYERFILE\n"
        "      The round list as the main window lists it in that order (default\n"
        "      course). CSV has the columns COURSE,SCORE,DATE, dates as yyyy-mm-dd.\n"
        "  courses [--format text|csv]\n"
        "      The course list in its order: name, tee, par, length and number.\n"
        "  export-rounds PLAYERFILE\n"
        "      Every round as CSV, in the order the rounds were saved, with the\n"
        "      columns import-rounds reads. A round whose course was deleted keeps\n"
        "      the course name and tee it was saved with; import it again with\n"
        "      --keep-unknown-courses.\n"
        "  export-courses\n"
        "      Every course as CSV, in the order the courses were saved, with the\n"
        "      columns import-courses reads.\n"
        "  trends [--tab NAME] [--format text|csv|json] PLAYERFILE\n"
        "      The complete 18-hole rounds of the tab in date order (undated last):\n"
        "      DATE,COURSE,TEES,SCORE,OVERPAR,PUTTS,GREENS,FAIRWAYS,PENALTIES,AVG5,\n"
        "      AVG20, with OVERPAR against the par stored with the round and AVG5 and\n"
        "      AVG20 the mean score of the last up to 5 and 20 rounds. JSON adds DRIVE,\n"
        "      EAGLES, BIRDIES, PARS, BOGEYS and WORSE (2 or more over par).\n"
        "  holes --course NAME --tee TEE [--format text|csv|json] PLAYERFILE\n"
        "      Hole by hole over the complete rounds of that course and tee:\n"
        "      HOLE,PAR,ROUNDS,AVGSTROKES,AVGOVERPAR,AVGPUTTS,GREENPCT,FAIRWAYPCT,\n"
        "      PENALTIES (water, out of bounds and lost balls).\n"
        "  handicap [--format text|csv|json] PLAYERFILE\n"
        "      The Handicap Index and its scoring record, one row per round in the\n"
        "      order the rounds were saved: DATE,COURSE,TEES,HOLES,GROSS,ADJUSTED,\n"
        "      COURSERATING,SLOPE,PCC,DIFFERENTIAL,SCOREDIFF,ESR,INDEX,LOWINDEX,USED,\n"
        "      REASON. A round that does not count has no ADJUSTED, COURSERATING,\n"
        "      SLOPE or DIFFERENTIAL and gives its REASON; SCOREDIFF and ESR stand\n"
        "      where a score entered the record (a pair of nines on its second),\n"
        "      INDEX is the index after the row and USED marks the scores of the\n"
        "      latest index. CSV and JSON write a plus index as a negative number.\n"
        "  report NAME --pdf OUT.pdf [OPTIONS] [PLAYERFILE]\n"
        "      Prints a report as the Reports menu does, into the PDF file OUT.pdf\n"
        "      (on the locale's paper, Letter or A4). NAME is one of:\n"
        "        by-course, by-score, by-date  every round, in that order\n"
        "        round --course NAME --score N the rounds of that course and score\n"
        "        totals [--tab NAME]           the statistics of the tab (default ALL)\n"
        "        course-list                   every course and tee\n"
        "        course --course NAME          the holes of every tee of the course\n"
        "        score-card --course NAME      a blank score card per tee\n"
        "        round-card --course NAME --date YYYY-MM-DD [--score N]\n"
        "                                      the one round of that course and day\n"
        "                                      on a golfer's card\n"
        "        score-card-si --course NAME   a card per tee with stroke indexes\n"
        "                                      (with PLAYERFILE: the strokes received)\n"
        "        handicap                      the Handicap Record: the last 20 scores,\n"
        "                                      the index and how it came about\n"
        "      The round reports, totals and handicap read PLAYERFILE; the course\n"
        "      reports only the course file. A report with nothing to print writes\n"
        "      no file and fails naming the course or round not found, else\n"
        "      \"nothing to print\".\n"
        "  backups [PLAYERFILE]\n"
        "      The backups kept of PLAYERFILE (default: the player file the desktop\n"
        "      program opened last), newest first: DATE, ROUNDS, BEST (the lowest\n"
        "      score of a complete 18-hole round) and PATH.\n"
        "\n"
        "Commands that write (the file is created when it does not exist):\n"
        "  import-courses FILE.csv\n"
        "      Adds the courses of FILE.csv to the course file, each with a new\n"
        "      course number. Columns: COURSENAME, TEES, RATING (the par), LENGTH,\n"
        "      LENGTH1..LENGTH18, HAND1..HAND18 (the hole pars), and optionally\n"
        "      PAR, SLOPE, CUSTOM, COURSERATING, FRONTRATING, FRONTSLOPE,\n"
        "      BACKRATING, BACKSLOPE, SI1..SI18. Slopes are 55 to 155 (0: none; a\n"
        "      nine's is then derived from the tee's), ratings 0.0 (not rated) to\n"
        "      99.9, a stroke index 1 to 18 on one hole only (all blank: none).\n"
        "  import-rounds [--keep-unknown-courses] [--allow-duplicates] PLAYERFILE FILE.csv\n"
        "      Adds the rounds of FILE.csv to PLAYERFILE, each linked to the course\n"
        "      of its COURSE and TEES, with score, holes, par of the holes played,\n"
        "      sort keys and handicap figure as a round saved in the window.\n"
        "      Columns: COURSE, TEES, DATE (yyyy-mm-dd), MONEY, STROKES1..18,\n"
        "      PUTTS1..18, DRIVE1..18, FAIRWAY1..18, GREEN1..18, SAND1..18,\n"
        "      WATER1..18, OOB1..18, LOST1..18, GRAPHICFILE1..3, PCC, NOTFORHANDICAP.\n"
        "      Strokes and putts are 0 to 99 a hole and 255 a round, drives 0 to\n"
        "      999, the boxes 0 or 1, PCC -1 to 3, NOTFORHANDICAP 0 or 1.\n"
        "      A round whose COURSE and TEES name no course is refused, or with\n"
        "      --keep-unknown-courses taken as the desktop program lists a round\n"
        "      whose course was deleted: under \"Deleted\", counted, with par 0.\n"
        "      A round with the course, tee, date and strokes of a round already in\n"
        "      PLAYERFILE is skipped and counted, unless --allow-duplicates adds it.\n"
        "  restore BACKUP PLAYERFILE\n"
        "      Puts the backup BACKUP (a PATH that backups lists) in place of\n"
        "      PLAYERFILE, which is kept as a backup first.\n"
        "\n"
        "Before its first change to a data file a command that writes keeps a\n"
        "backup of the file in $XDG_DATA_HOME/Scorewell/backups, as the desktop\n"
        "program does; one that cannot be made is reported and the command goes on.\n"
        "\n"
        "Import files are CSV: a header line of field names in any order, then one\n"
        "line per record; a column left out is 0 or blank. A bad line rejects the\n"
        "whole file with its line number and the reason, and nothing is written.\n"
        "\n"
        "Exit status: 0 success, 1 an error (one line on stderr naming the file\n"
        "and the reason), 2 a wrong command line.\n");
}

} // namespace scorewell::cli
