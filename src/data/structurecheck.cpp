#include "data/structurecheck.h"

#include "data/sqliteconnection.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <system_error>

namespace scorewell {

namespace {

constexpr int MostFindings = 100;

QString columnText(sqlite3_stmt* statement, int column) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
}

// The quick_check's findings, or its failure as the only one; empty when sound.
QStringList findingsOf(SqliteConnection& db, int& rc) {
    QStringList findings;
    SqliteStatement statement;
    rc = db.prepare("PRAGMA quick_check(" + QByteArray::number(MostFindings) + ")", statement);
    while (rc == SQLITE_OK && (rc = statement.step()) == SQLITE_ROW) {
        rc = SQLITE_OK;
        // A row may hold several findings, one a line, headed by the
        // database's name ("*** in database main ***"), of no use to the golfer.
        for (const QString& finding :
             columnText(statement.get(), 0).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (finding != QLatin1String("ok") && !finding.startsWith(QLatin1String("***")))
                findings << finding.simplified();
    }
    if (rc == SQLITE_DONE)
        rc = SQLITE_OK;
    else
        findings << db.message();
    return findings;
}

// The pages of the indexes of `table` as far as they can be found: each
// root, and the pages of every index whose tree can be walked.
QSet<int> indexPages(SqliteConnection& db, const QByteArray& table) {
    QSet<int> pages;
    SqliteStatement statement;
    const QByteArray sql =
        "SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 UNION "
        "SELECT pageno FROM dbstat WHERE name IN (SELECT name FROM sqlite_master WHERE type = "
        "'index' AND tbl_name = ?1)";
    if (db.prepare(sql, statement) != SQLITE_OK) return pages;
    sqlite3_bind_text(statement.get(), 1, table.constData(), static_cast<int>(table.size()),
                      SQLITE_TRANSIENT);
    while (statement.step() == SQLITE_ROW)
        pages.insert(sqlite3_column_int(statement.get(), 0));
    if (pages.isEmpty() || statement.step() != SQLITE_DONE) {
        // A damaged index stops the walk: its root page is still known.
        SqliteStatement roots;
        if (db.prepare("SELECT rootpage FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1", roots) ==
            SQLITE_OK) {
            sqlite3_bind_text(roots.get(), 1, table.constData(), static_cast<int>(table.size()),
                              SQLITE_TRANSIENT);
            while (roots.step() == SQLITE_ROW)
                pages.insert(sqlite3_column_int(roots.get(), 0));
        }
    }
    return pages;
}

// Whether every finding names pages and each of them lies in an index:
// the records themselves are sound.
bool onlyInIndexes(const QStringList& findings, const QSet<int>& indexes) {
    static const QRegularExpression pageNumber(QStringLiteral("\\b(?:[Pp]age|Tree) (\\d+)"));
    for (const QString& finding : findings) {
        bool named = false;
        for (const QRegularExpressionMatch& m : pageNumber.globalMatch(finding)) {
            named = true;
            if (!indexes.contains(m.captured(1).toInt())) return false;
        }
        if (!named) return false;
    }
    return !findings.isEmpty();
}

} // namespace

QString structureDamageMessage(const QString& found) {
    // The box that shows it holds 150 characters: what the golfer can do
    // comes before the detail.
    return QStringLiteral("the file is damaged and nothing in it was changed; a backup can be restored from "
                          "File > \"Restore from Backup...\" (%1)")
        .arg(found);
}

LastError structureFailure(const StructureVerdict& verdict) {
    LastError found;
    if (verdict.is == StructureVerdict::Is::KeysDamaged)
        found.set(KeyFileMustBeRebuilt);
    else
        found.setFileSystemError(verdict.damage, QString());
    return found;
}

StructureVerdict checkStructure(const QString& path, const QByteArray& table) {
    SqliteConnection db;
    if (db.open(path, SQLITE_OPEN_READONLY) != SQLITE_OK) return {};
    sqlite3_busy_timeout(db.get(), BusyMilliseconds);
    // The check reads every page once, in order: a small cache serves it, and
    // the file's pages do not add to what the program holds in memory (mapped,
    // every page read would count until the check ends).
    db.exec("PRAGMA mmap_size = 0; PRAGMA cache_size = -2048; PRAGMA query_only = ON; PRAGMA trusted_schema "
            "= OFF");
    // One read transaction for the version and the check: the version names what was checked.
    StructureVerdict verdict;
    long long ignored = 0;
    if (db.exec("BEGIN") == SQLITE_OK &&
        db.queryInt("SELECT count(*) FROM (SELECT 1 FROM sqlite_master LIMIT 1)", ignored) == SQLITE_OK)
        verdict.version = versionOf(db, path);
    int rc = SQLITE_OK;
    const QStringList findings = findingsOf(db, rc);
    if (findings.isEmpty()) return verdict;
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CORRUPT && (rc & 0xff) != SQLITE_NOTADB)
        return {}; // not checked (busy, out of memory): the load reads it as it is
    if (onlyInIndexes(findings, indexPages(db, table))) {
        verdict.is = StructureVerdict::Is::KeysDamaged;
        return verdict;
    }
    verdict.is = StructureVerdict::Is::Damaged;
    verdict.damage = structureDamageMessage(findings.first());
    return verdict;
}

StructureCheck::StructureCheck(const QString& path, const QByteArray& table) {
    try {
        m_thread = std::jthread([this, path, table] { m_verdict = checkStructure(path, table); });
    } catch (const std::system_error&) {
        m_verdict = checkStructure(path, table);
    }
}

const StructureVerdict& StructureCheck::verdict() {
    if (m_thread.joinable()) m_thread.join();
    return m_verdict;
}

} // namespace scorewell
