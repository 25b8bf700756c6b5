/*
 * Exercises how a record file decides at open whether it may be used, and what puts a refused one
 * right: build() restores damaged keys, create() starts a file over, and the first write migrates
 * an older version. The tests change a file behind the store's back through RawDatabase, then go
 * through ScorewellFile or CourseFile and read the outcome from the LastError handed to it.
 * Locking is checked from a second object in the same program and from a child process, since both
 * must be kept out.
 */
#include "earlierversion.h"
#include "storefixture.h"

#include "data/recordfileschema.h"

#include <QRegularExpression>

#include <csignal>

namespace scorewell::test {
namespace {

// Gives each test a fresh folder with a player file of three records: the header at position 1 and
// two rounds at 2 and 3. googletest builds a new fixture object for every test, so damage done in
// one does not reach the next.
class StoreOpen : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    // Has to stay declared after dir: members are initialised in declaration order, and this one
    // calls dir.filePath().
    QString path = dir.filePath(QStringLiteral("Player.GLF"));

    void SetUp() override { makePlayerFile(path, 2); }

    // Tries one open on a throwaway object and hands back the number left in the shared error. The
    // number is read before the local file is destroyed, so nothing its destructor does can alter
    // the result.
    int openError(const QString& name) {
        ScorewellFile file(error, name);
        file.open();
        return error.number();
    }
};

TEST_F(StoreOpen, FilesThatAreNotPlayerFilesAreRefused) {
    // Each name doubles as the file name, so every case works on a file of its own and Player.GLF
    // stays sound as the source of the copies. The empty file matters because SQLite takes zero
    // bytes as a valid, empty database; the refusal has to come from the store's own checks.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        int expected;
    } cases[] = {
        {"missing", [](const QString&) {}, FileNotFound},
        {"text file",
         [](const QString& p) {
             QFile f(p);
             f.open(QIODevice::WriteOnly);
             f.write("Course,Score\nPines,85\n");
         },
         InvalidRecordDeclaration},
        {"empty file", [](const QString& p) { QFile(p).open(QIODevice::WriteOnly); },
         InvalidRecordDeclaration},
        {"other database",
         [](const QString& p) { RawDatabase(p).exec(QStringLiteral("CREATE TABLE customers(id, name)")); },
         InvalidRecordDeclaration},
        {"course file",
         [](const QString& p) {
             LastError e;
             // A sound file of the same store, but for another record type: being well formed is
             // not enough to open as a player file.
             CourseFile(e, p).create();
         },
         InvalidRecordDeclaration},
        {"newer version",
         [&](const QString& p) {
             QFile::copy(path, p);
             // One version above the program's own, with the schema otherwise unchanged, so the
             // number alone must cause the refusal.
             RawDatabase(p).exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordFileSchemaVersion + 1));
         },
         InvalidRecordDeclaration},
        {"column missing",
         [&](const QString& p) {
             QFile::copy(path, p);
             RawDatabase(p).exec(QStringLiteral("ALTER TABLE SCOREWELL DROP COLUMN DATEKEY"));
         },
         InvalidRecordDeclaration},
        {"index dropped",
         [&](const QString& p) {
             QFile::copy(path, p);
             // A lost index can be made again from the records, so this gives the error that asks
             // for a rebuild. The lost column above cannot be, so that file is refused outright.
             RawDatabase(p).exec(QStringLiteral("DROP INDEX SCOREKEYKEY"));
         },
         KeyFileMustBeRebuilt},
        // Anything in the schema that is not ours would run inside our own writes.
        {"a trigger",
         [&](const QString& p) {
             QFile::copy(path, p);
             // Shows the harm: with this in place, adding a round at position 4 would delete
             // positions 1 to 3, the header among them.
             RawDatabase(p).exec(
                 QStringLiteral("CREATE TRIGGER wipe AFTER INSERT ON SCOREWELL BEGIN "
                                "DELETE FROM SCOREWELL WHERE RECORDPOSITION < NEW.RECORDPOSITION; END"));
         },
         InvalidRecordDeclaration},
        {"a view",
         [&](const QString& p) {
             QFile::copy(path, p);
             RawDatabase(p).exec(QStringLiteral("CREATE VIEW v AS SELECT * FROM SCOREWELL"));
         },
         InvalidRecordDeclaration},
        {"another table",
         [&](const QString& p) {
             QFile::copy(path, p);
             RawDatabase(p).exec(QStringLiteral("CREATE TABLE notes(x)"));
         },
         InvalidRecordDeclaration},
        {"another index",
         [&](const QString& p) {
             QFile::copy(path, p);
             RawDatabase(p).exec(QStringLiteral("CREATE INDEX extra ON SCOREWELL (FEES)"));
         },
         InvalidRecordDeclaration},
    };
    for (const auto& c : cases) {
        const QString name = dir.filePath(QString::fromUtf8(c.name));
        c.make(name);
        EXPECT_EQ(openError(name), c.expected) << c.name;
        EXPECT_FALSE(QFile::exists(name + QStringLiteral(".lock")))
            << c.name << ": a failed open keeps no lock";
    }
    // The maker of this case does nothing, so a file by that name could only have come from the
    // open.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing")))) << "open never creates";
}

TEST_F(StoreOpen, DamagedKeysAreRebuiltByBuild) {
    // Both cases act on the same path in turn, so the second damages the file that the first one's
    // build has just repaired.
    const struct {
        const char* name;
        std::function<void()> damage;
    } cases[] = {
        {"index dropped", [&] { RawDatabase(path).exec(QStringLiteral("DROP INDEX COURSEKEYKEY")); }},
        {"index definition altered",
         [&] {
             RawDatabase raw(path);
             // Only the definition text in the schema changes; the index pages keep the order they
             // were built in. Open must notice from the definition that this is not the key it
             // expects.
             raw.exec(QStringLiteral("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                     "replace(sql, ' COLLATE NOCASE', '') WHERE name = 'DATEKEYKEY'"));
         }},
    };
    for (const auto& c : cases) {
        c.damage();
        EXPECT_EQ(openError(path), KeyFileMustBeRebuilt) << c.name;

        ScorewellFile file(error, path);
        EXPECT_TRUE(file.build()) << c.name << ": " << error.text().toStdString();
        ASSERT_TRUE(file.open()) << c.name << ": " << error.text().toStdString();
        // The header and the two rounds: the rebuild lost no record.
        EXPECT_EQ(file.records(), 3);
        ASSERT_TRUE(file.setKeyOrder(QStringLiteral("COURSEKEYKEY")));
        EXPECT_TRUE(file.next());
        file.close();
        // integrity_check also compares the indexes with the table's rows, so it would report a
        // rebuilt key that misses a record.
        EXPECT_EQ(RawDatabase(path).value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
}

TEST_F(StoreOpen, SmashedIndexPageGives46AndBuildRepairsItKeepingPositions) {
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.open());
    const auto before = readAll(file);
    file.close();
    smashIndexPage(path, QStringLiteral("COURSEKEYKEY"));

    ASSERT_TRUE(file.open()) << "the schema is sound; only the index pages are bad";
    file.buffer = sampleRound(9);
    // Adding a record has to insert into the smashed index, which is where the damage first shows.
    EXPECT_FALSE(file.add());
    EXPECT_EQ(error.number(), KeyFileMustBeRebuilt);

    ASSERT_TRUE(file.build()) << error.text().toStdString();
    EXPECT_TRUE(file.isOpen()) << "an open file stays open across build";
    EXPECT_EQ(readAll(file), before);
    ASSERT_TRUE(file.add());
    // The records held positions 1 to 3, so the new one must lie beyond 3: the rebuild neither
    // renumbers records nor hands out an old position again.
    EXPECT_GT(file.position(), before.back().first);
    file.close();
    EXPECT_EQ(RawDatabase(path).value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
}

TEST_F(StoreOpen, BuildReportsFilesItCannotMend) {
    ScorewellFile missing(error, dir.filePath(QStringLiteral("gone.GLF")));
    EXPECT_FALSE(missing.build());
    EXPECT_EQ(error.number(), FileNotFound);

    const QString text = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(text);
    f.open(QIODevice::WriteOnly);
    f.write("not a database at all, just some text that is long enough to look like a header....");
    // Closing writes out QFile's buffer; without it build() could meet a file that is still empty.
    f.close();
    ScorewellFile notes(error, text);
    EXPECT_FALSE(notes.build());
    EXPECT_EQ(error.number(), InvalidRecordDeclaration);
}

TEST_F(StoreOpen, OneHolderAtATime) {
    ScorewellFile first(error, path);
    ASSERT_TRUE(first.open());
    EXPECT_FALSE(first.open());
    EXPECT_EQ(error.number(), FileAlreadyOpen);
    EXPECT_TRUE(first.isOpen());

    // The second holder reports into an error of its own, so its refusals stay apart from what the
    // first one reports.
    LastError otherError;
    ScorewellFile second(otherError, path);
    EXPECT_FALSE(second.open());
    EXPECT_EQ(otherError.number(), FileLocked);
    EXPECT_FALSE(second.create()) << "a file in use is not replaced";
    EXPECT_EQ(otherError.number(), FileLocked);

    EXPECT_EQ(inChildProcess([&] {
                  LastError e;
                  ScorewellFile f(e, path);
                  f.open();
                  return e.number();
              }),
              FileLocked);

    first.close();
    // Closing a closed file is allowed. The check after it also shows that the FileAlreadyOpen
    // from the refused open above does not linger.
    first.close();
    EXPECT_EQ(error.number(), NoError);
    EXPECT_EQ(inChildProcess([&] {
                  LastError e;
                  ScorewellFile f(e, path);
                  f.open();
                  return e.number();
              }),
              NoError);
    EXPECT_TRUE(second.open());
}

TEST_F(StoreOpen, LockOfAKilledProgramDoesNotBlock) {
    const QString sidecar = path + QStringLiteral(".lock");
    // SIGKILL cannot be caught, so no destructor runs in the child and the sidecar stays behind as
    // after a crash. A result of 128 + 9 = 137 means it died by that signal; a plain 1 would mean
    // that it never got the file open.
    const auto dieHoldingTheFile = [&] {
        return inChildProcess([&] {
            LastError e;
            ScorewellFile f(e, path);
            if (!f.open()) return 1;
            raise(SIGKILL);
            return 0;
        });
    };

    ASSERT_EQ(dieHoldingTheFile(), 128 + SIGKILL);
    EXPECT_TRUE(QFile::exists(sidecar));
    ScorewellFile file(error, path);
    // The sidecar still exists here, so its mere presence must not count as a lock.
    EXPECT_TRUE(file.open()) << "the dead holder's lock went with it";
    file.close();
    EXPECT_FALSE(QFile::exists(sidecar));

    // Dies a second time because the close above removed the sidecar, and Recover needs a stale
    // one to clear without any open.
    ASSERT_EQ(dieHoldingTheFile(), 128 + SIGKILL);
    file.send(QStringLiteral("Recover=10"));
    EXPECT_EQ(error.number(), NoError);
    EXPECT_FALSE(QFile::exists(sidecar)) << "Recover clears the stale lock";
}

TEST_F(StoreOpen, CreateReplacesAnExistingFile) {
    ScorewellFile file(error, path);
    ASSERT_TRUE(file.create());
    ASSERT_TRUE(file.open());
    // Down from three records to one: the rounds went with the old file.
    EXPECT_EQ(file.records(), 1) << "its header";
    EXPECT_FALSE(file.create());
    EXPECT_EQ(error.number(), FileAlreadyOpen);

    ScorewellFile nowhere(error, dir.filePath(QStringLiteral("no/such/folder/x.GLF")));
    EXPECT_FALSE(nowhere.create());
    EXPECT_EQ(error.number(), FileSystemError);
    EXPECT_FALSE(error.text().isEmpty());
}

TEST_F(StoreOpen, FilesIdentifyThemselves) {
    CourseFile courses(error, dir.filePath(QStringLiteral("CourseFl")));
    ASSERT_TRUE(courses.create());
    RawDatabase player(path);
    RawDatabase course(courses.physicalName());
    // The two numbers are spelled out rather than taken from the schema, so a change to either
    // identifier, which files already on disk carry, fails here.
    EXPECT_EQ(player.value(QStringLiteral("PRAGMA application_id")), QString::number(0x53575046));
    EXPECT_EQ(course.value(QStringLiteral("PRAGMA application_id")), QString::number(0x53574346));
    EXPECT_EQ(player.value(QStringLiteral("PRAGMA user_version")), QString::number(RecordFileSchemaVersion));
    EXPECT_EQ(course.value(QStringLiteral("PRAGMA user_version")), QString::number(RecordFileSchemaVersion));
    // A course file is made with a random identity of its own, in its header.
    CourseFile other(error, dir.filePath(QStringLiteral("Other")));
    ASSERT_TRUE(other.create());
    const QString identity = QStringLiteral("SELECT IDENTITY FROM COURSE WHERE RECORDPOSITION = 1");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(course.value(identity)).hasMatch())
        << course.value(identity).toStdString();
    EXPECT_NE(course.value(identity), RawDatabase(other.physicalName()).value(identity));
    // Only the keys the reports read are indexes.
    EXPECT_EQ(
        player.column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name")),
        (QStringList{QStringLiteral("COURSEKEYKEY"), QStringLiteral("DATEKEYKEY"),
                     QStringLiteral("SCOREKEYKEY")}));
    EXPECT_EQ(
        course.column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index'")),
        QStringList{QStringLiteral("CREATE INDEX KEYCOURSENAME ON COURSE (COURSENAME COLLATE NOCASE)")});
    EXPECT_EQ(player.value(QStringLiteral("SELECT count(*) FROM pragma_table_info('SCOREWELL')")),
              QString::number(recordFileSchema<ScorewellRecord>().fields().size() + 2)); // position, checksum
}

// A file of the first version kept every declared key as an index and
// lacks the later fields. It is read as it is, and its first write brings
// it to this version in the same transaction: the unread keys go, the
// fields come with their defaults, the records and their positions stay. A
// file of a later version than this program knows is refused as it is,
// unchanged.
TEST_F(StoreOpen, AnOlderFileIsMigratedByItsFirstWriteAndANewerOneRefusedUntouched) {
    const RecordFileSchema& schema = recordFileSchema<ScorewellRecord>();
    // Turns a copy of the player file into a first version: it adds an index for every declared
    // key that is no longer kept as one, then lets makeEarlierVersion set the rest back. The old
    // target is removed first because QFile::copy does not overwrite.
    const auto makeFirstVersion = [&](const QString& p) {
        QFile::remove(p);
        QFile::copy(path, p);
        RawDatabase raw(p);
        for (int key = 0; key < static_cast<int>(schema.keys().size()); ++key) {
            if (!schema.keys()[static_cast<std::size_t>(key)].indexed) {
                ASSERT_EQ(raw.exec(QString::fromUtf8(schema.createIndexSql(key))), SQLITE_OK);
            }
        }
        ASSERT_EQ(makeEarlierVersion<ScorewellRecord>(p, 1), SQLITE_OK);
    };
    const QString old = dir.filePath(QStringLiteral("Old.GLF"));
    const auto indexes = [](const QString& p) {
        return RawDatabase(p)
            .column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"))
            .size();
    };
    // Joins position and score into one text per record, so a score of 85 at position 2 reads "2
    // 85". Comparing the lists catches both a moved record and a changed one.
    const auto positions = [](const QString& p) {
        return RawDatabase(p).column(QStringLiteral("SELECT RECORDPOSITION || ' ' || SCORE FROM SCOREWELL"));
    };
    makeFirstVersion(old);
    // The three indexes still in use plus eight that only the first version kept.
    ASSERT_EQ(indexes(old), 11);
    const QStringList before = positions(old);

    // While another program writes to it, its first write cannot bring it
    // up to date: it fails, and the file stays as it was.
    {
        RawDatabase writer(old);
        // Takes SQLite's write lock but lets others go on reading, which is why the open and the
        // get below succeed and only the put fails.
        ASSERT_EQ(writer.exec(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_OK);
        ScorewellFile busy(error, old);
        ASSERT_TRUE(busy.open()) << error.text().toStdString();
        ASSERT_TRUE(busy.get(2)) << "it reads as it is";
        EXPECT_FALSE(busy.put());
    }
    EXPECT_EQ(RawDatabase(old).value(QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    EXPECT_EQ(indexes(old), 11);
    ScorewellFile file(error, old);
    ASSERT_TRUE(file.open()) << error.text().toStdString();
    ASSERT_TRUE(file.get(2));
    // Writes the round back as it was read, so any difference found afterwards would come from the
    // migration and not from the write itself.
    ASSERT_TRUE(file.put()) << error.text().toStdString();
    file.close();
    EXPECT_EQ(RawDatabase(old).value(QStringLiteral("PRAGMA user_version")),
              QString::number(RecordFileSchemaVersion));
    EXPECT_EQ(indexes(old), 3);
    EXPECT_EQ(positions(old), before);
    EXPECT_EQ(RawDatabase(old).value(QStringLiteral("SELECT count(*) FROM pragma_table_info('SCOREWELL')")),
              QString::number(schema.fields().size() + 2)); // position, checksum
    ASSERT_TRUE(file.open()) << "a migrated file opens as one of this version";
    // Every record got its checksum: each reads, and a value changed inside
    // one afterwards is met.
    file.setPhysicalOrder();
    int read = 0;
    // next() returns false at the end and at a damaged record alike; the count and the
    // RecordNotAvailable below tell the two apart.
    while (file.next())
        ++read;
    EXPECT_EQ(read, before.size());
    EXPECT_EQ(error.number(), RecordNotAvailable) << error.text().toStdString();
    file.close();
    // Changes the score without renewing the checksum, so the record no longer matches it and the
    // get must refuse.
    RawDatabase(old).execUnsealed(
        QStringLiteral("UPDATE SCOREWELL SET SCORE = SCORE + 1 WHERE RECORDPOSITION = 2"));
    ASSERT_TRUE(file.open());
    EXPECT_FALSE(file.get(2));
    file.close();

    // A course file of version 2 gets its identity as its first write
    // migrates it; two such files get two identities, and the courses stay
    // as they were.
    QStringList identities;
    for (const QString& name : {QStringLiteral("OldCourses1"), QStringLiteral("OldCourses2")}) {
        CourseFile courses(error, dir.filePath(name));
        ASSERT_TRUE(courses.create());
        ASSERT_TRUE(courses.open());
        courses.buffer.COURSENAME = QStringLiteral("Pine Ridge");
        courses.buffer.NUMBER = 7;
        ASSERT_TRUE(courses.add());
        courses.close();
        ASSERT_EQ(makeEarlierVersion<CourseRecord>(courses.physicalName(), 2), SQLITE_OK);
        ASSERT_TRUE(courses.open()) << error.text().toStdString();
        ASSERT_TRUE(courses.get(1));
        EXPECT_TRUE(courses.buffer.IDENTITY.isBlank()) << "not before its first write";
        ASSERT_TRUE(courses.get(2));
        // The write goes to the course at position 2, yet the identity appears in the header at
        // position 1: it comes from the migration, whichever record is written.
        ASSERT_TRUE(courses.put()) << error.text().toStdString();
        EXPECT_EQ(courses.buffer.COURSENAME, QStringLiteral("Pine Ridge"));
        EXPECT_EQ(courses.buffer.NUMBER, 7);
        EXPECT_TRUE(courses.buffer.IDENTITY.isBlank()) << "only the header holds it";
        ASSERT_TRUE(courses.get(1));
        identities << courses.buffer.IDENTITY.str();
        courses.close();
    }
    EXPECT_EQ(identities[0].size(), 32);
    // An identity that was fixed or derived from the courses would be equal here, as both files
    // hold the same single course.
    EXPECT_NE(identities[0], identities[1]);

    const QString newer = dir.filePath(QStringLiteral("Newer.GLF"));
    QFile::copy(path, newer);
    RawDatabase(newer).exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordFileSchemaVersion + 1));
    // Taken before the open, to compare byte for byte afterwards. Should this read fail, the empty
    // array would not match the file and the last check would fail.
    const QByteArray bytes = [&] {
        QFile f(newer);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    EXPECT_EQ(openError(newer), InvalidRecordDeclaration);
    QFile after(newer);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

} // namespace
} // namespace scorewell::test
