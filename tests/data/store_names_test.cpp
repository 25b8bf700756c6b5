#include "storefixture.h"

#include "data/filelock.h"

#include <QDir>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace scorewell::test {
namespace {

class StoreNames : public ::testing::Test {
protected:
    WorkingTempDir dir;
    LastError error;
    QString path = dir.filePath(QStringLiteral("Player.GLF"));

    void SetUp() override {
        makePlayerFile(path, 3);
        ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("other"))));
        ASSERT_TRUE(QFile::link(path, dir.filePath(QStringLiteral("link.GLF"))));
        ASSERT_EQ(::link(QFile::encodeName(path).constData(),
                         QFile::encodeName(dir.filePath(QStringLiteral("other/hard.GLF"))).constData()),
                  0);
    }
};

// The lock holds through every name of the file: a second writer gets 32.
TEST_F(StoreNames, EveryNameOfAFileInUseIsLocked) {
    ScorewellFile holder(error, path);
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(holder.beginTransaction()); // SQLite's own lock is held from here
    holder.buffer = sampleRound(8);
    ASSERT_TRUE(holder.add());

    const QStringList names{
        dir.filePath(QStringLiteral("link.GLF")), dir.filePath(QStringLiteral("other/hard.GLF")),
        dir.filePath(QStringLiteral("other/../Player.GLF")), QStringLiteral("Player.GLF")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        LastError other;
        ScorewellFile second(other, name);
        EXPECT_FALSE(second.open());
        EXPECT_EQ(other.number(), FileLocked) << "in this program";
        EXPECT_EQ(inChildProcess([&] {
                      LastError e;
                      ScorewellFile f(e, name);
                      f.open();
                      return e.number();
                  }),
                  FileLocked)
            << "in another program";
    }
    // The refused opens left SQLite's lock on the file in place.
    RawDatabase raw(path);
    sqlite3_busy_timeout(raw.get(), 0);
    EXPECT_EQ(raw.exec(QStringLiteral("BEGIN IMMEDIATE")), SQLITE_BUSY);
    ASSERT_TRUE(holder.commit());
    holder.close();
    EXPECT_EQ(raw.exec(QStringLiteral("BEGIN IMMEDIATE; COMMIT")), SQLITE_OK);

    for (const QString& name : names) {
        ScorewellFile free(error, name);
        EXPECT_TRUE(free.open()) << name.toStdString() << ": " << error.text().toStdString();
    }
}

// The player file is read ahead on a thread of its own while the main
// thread opens the course file, so locks are taken and given up on several
// threads at once: each must still find its own file free, and a file held
// here Busy.
TEST_F(StoreNames, LocksTakenOnSeveralThreadsAtOnceKeepTheirFiles) {
    constexpr int Threads = 4;
    constexpr int Rounds = 3000;
    std::vector<QString> names;
    for (int t = 0; t < Threads; ++t) {
        names.push_back(dir.filePath(QStringLiteral("thread%1.GLF").arg(t)));
        makePlayerFile(names.back(), 0);
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, name = names[static_cast<std::size_t>(t)]] {
            for (int n = 0; n < Rounds; ++n) {
                FileLock lock;
                FileLock again;
                if (lock.acquire(name) != FileLock::Result::Acquired ||
                    again.acquire(name) != FileLock::Result::Busy)
                    ++wrong;
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// A path is a path: a name that looks like an SQLite URI names that file.
TEST_F(StoreNames, ANameThatLooksLikeAUriNamesItsOwnFile) {
    const QString uriLike = QStringLiteral("file:Player.GLF");
    ASSERT_TRUE(QFile::copy(path, dir.filePath(uriLike)));
    const QByteArray original =
        RawDatabase(path).value(QStringLiteral("SELECT count(*) FROM SCOREWELL")).toUtf8();
    {
        ScorewellFile file(error, uriLike); // relative: the working folder is dir
        ASSERT_TRUE(file.open()) << error.text().toStdString();
        file.buffer = sampleRound(5);
        ASSERT_TRUE(file.add());
        ASSERT_TRUE(file.build());
        file.close();
    }
    EXPECT_EQ(RawDatabase(path).value(QStringLiteral("SELECT count(*) FROM SCOREWELL")).toUtf8(), original)
        << "the file the name looks like is untouched";
    EXPECT_EQ(RawDatabase(dir.filePath(uriLike)).value(QStringLiteral("SELECT count(*) FROM SCOREWELL")),
              QStringLiteral("5"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Player.GLF.new"))));
}

// Only a regular file can hold records; anything else is refused at once
// with a message that says what it is.
TEST_F(StoreNames, SomethingThatIsNotAFileIsRefusedWithItsKind) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.GLF"))).constData(), 0600), 0);
    const struct {
        QString name;
        const char* message;
    } cases[] = {
        {dir.filePath(QStringLiteral("other")), "not a file but a folder"},
        {dir.filePath(QStringLiteral("pipe.GLF")), "not a file but a named pipe"},
        {QStringLiteral("/dev/zero"), "not a file but a device"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        ScorewellFile file(error, c.name);
        EXPECT_FALSE(file.open());
        EXPECT_EQ(error.number(), FileSystemError);
        EXPECT_EQ(error.text(), QString::fromUtf8(c.message));
        EXPECT_FALSE(file.build());
        EXPECT_EQ(error.text(), QString::fromUtf8(c.message));
        ScorewellFile source(error, path);
        EXPECT_FALSE(source.copyTo(c.name));
        EXPECT_TRUE(error.text().endsWith(QString::fromUtf8(c.message)));
    }
}

} // namespace
} // namespace scorewell::test
