/*
 * Runs the database service against a real file in the test's own folder and checks which rows
 * come back. The fixture opens the database before each test; most tests then call Restart, change
 * what lies at the database's path, and call Init again, so that Init is what meets the change.
 * Two outcomes are told apart: a file that cannot be used is moved aside and a new one takes its
 * place, or, where no file can be written, the rows live in memory until the run ends. The service
 * is a singleton, so Restart is what separates one run from the next within a test.
 */
#include <filesystem>

#include "core/database/SqliteService.h"
#include "core/util/FileUtil.h"
#include "core/util/StringUtil.h"
#include "support/CoreTest.h"
#include "support/HostileFiles.h"

namespace lantern {
namespace {

using Players = std::vector<PlayerDbData>;
using Robots = std::vector<RobotDbData>;

class SqliteServiceTest : public CoreTest {
protected:
    SqliteServiceTest() { Db().Init(); }
    static SqliteService& Db() { return SqliteService::Instance(); }
    std::string Path() const { return Folder() + "/MainGame/GameData/BaseProject.db"; }
};

TEST_F(SqliteServiceTest, RowsChangeByIdAndOutliveTheRun) {
    // The query is made before any row exists and read only after the writes. It must give the
    // rows as they are when the loop runs, not as they were here.
    auto query = Db().SelectAll<RobotDbData>();
    Db().InsertDataAll(Robots{{1, 10, 100}, {2, 20, 200}, {3, 30, 300}});
    // Id 1 is there already and is overwritten; id 4 is new and is added.
    Db().InsertOrReplaceDataAll(Robots{{1, 11, 111}, {4, 40, 400}});
    Db().UpdateData(RobotDbData{2, 22, -222});
    // Only the id is filled in, since a row is deleted by its id whatever its other fields hold.
    Db().DeleteData(RobotDbData{.Id = 3});
    Db().InsertData(PlayerDbData{1, 5});
    // Emptying one table must leave the other alone, which the robots read below show.
    Db().DeleteDataAll<PlayerDbData>();
    Robots rows;
    for (const RobotDbData& row : query) rows.push_back(row);
    EXPECT_EQ(rows, (Robots{{1, 11, 111}, {2, 22, -222}, {4, 40, 400}}));

    Restart();
    Db().Init();
    EXPECT_EQ(Db().SelectAllData<RobotDbData>(), rows);
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), Players());
    Db().SQLClose();
    EXPECT_THROW(Db().SelectAllData<RobotDbData>(), std::logic_error);
}

TEST_F(SqliteServiceTest, AFailureRollsTheWholeTransactionBack) {
    Db().InsertData(PlayerDbData{1, 5});
    EXPECT_ANY_THROW(Db().RunInTransaction([] {
        Db().DeleteDataAll<PlayerDbData>();
        // The second row repeats id 2 and fails. By then the delete and the first insert have gone
        // through, so finding {1, 5} again shows that both were undone.
        Db().InsertDataAll(Players{{2, 6}, {2, 7}});
    }));
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{1, 5}}));
}

TEST_F(SqliteServiceTest, ADamagedFileIsSetAsideForANewOne) {
    Db().InsertData(PlayerDbData{1, 5});
    const std::string whole = FileUtil::Read(Path());
    // Four kinds of damage: bytes that are no database at all, a file cut off after 5000 bytes,
    // one whose bytes after the first 4096 are zeros, and one in which "Score" became "Other". The
    // last has words of equal length, so nothing shifts and only the names no longer fit.
    const std::string damages[] = {std::string(5000, 'x'), whole.substr(0, 5000),
                                   whole.substr(0, 4096) + std::string(whole.size() - 4096, '\0'),
                                   StringUtil::Replace(whole, "Score", "Other")};
    int number = 0;
    for (const std::string& damage : damages) {
        Restart();
        FileUtil::Replace(Path(), damage);
        Db().Init();
        Db().InsertData(PlayerDbData{2, 6});
        EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{2, 6}}));
        // The number goes up with each damaged file, so the earlier ones are not overwritten. The
        // comparison is made inside EXPECT_TRUE to keep a failure from printing whole binary
        // files.
        EXPECT_TRUE(FileUtil::Read(Path() + ".damaged-" + std::to_string(++number)) == damage) << number;
    }
}

TEST_F(SqliteServiceTest, WhatIsNoRegularFileIsSetAsideForANewOne) {
    for (const Hostile kind : {Hostile::Fifo, Hostile::Folder, Hostile::DevZero, Hostile::LinkToFifo}) {
        Restart();
        // Simply opening a FIFO to read waits for a writer, and reading /dev/zero never ends, so
        // Init has to see what kind of file it has before it reads.
        PutHostile(Path(), kind);
        Db().Init();
        Db().InsertData(PlayerDbData{2, 6});
        // The second restart proves that the row reached a new file on disk and was not merely
        // held in memory.
        Restart();
        Db().Init();
        EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{2, 6}})) << NameOf(kind);
    }
}

TEST_F(SqliteServiceTest, AFileThatOthersCouldReadIsClosedToThem) {
    Db().InsertData(PlayerDbData{2, 6});
    Restart();
    namespace fs = std::filesystem;
    fs::permissions(Path(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    Db().Init();
    // The mode goes from 0644 to 0600, and the row shows that the file was kept rather than
    // replaced.
    EXPECT_EQ(fs::status(Path()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{2, 6}}));
}

TEST_F(SqliteServiceTest, AFileThatIsSetAsideKeepsItsMode) {
    namespace fs = std::filesystem;
    const TemporaryFolder outside;
    const std::string theirs = outside.Path() + "/notes.txt";
    FileUtil::Replace(theirs, "not a database");
    constexpr auto kShared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(theirs, kShared);
    Restart();
    // A hard link cannot be made over an existing name, so the database has to go first.
    fs::remove(Path());
    // Both names now lead to the same file, so a change of mode or content made through the
    // database's path would show up in notes.txt.
    fs::create_hard_link(theirs, Path());
    Db().Init();
    Db().InsertData(PlayerDbData{2, 6});
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{2, 6}}));
    EXPECT_EQ(fs::status(theirs).permissions(), kShared);
    EXPECT_EQ(FileUtil::Read(theirs), "not a database");
}

TEST_F(SqliteServiceTest, WithoutAUsableFolderTheRowsLastTheRun) {
    Restart();
    std::filesystem::remove_all(Folder() + "/MainGame");
    // A plain file now has the name of the folder, so the folders beneath it cannot be created.
    FileUtil::Replace(Folder() + "/MainGame", "a file in the folder's place");
    Db().Init();
    Db().InsertData(PlayerDbData{1, 5});
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{1, 5}}));
}

TEST_F(SqliteServiceTest, WhenTheFileStopsTakingWritesTheRowsLastTheRun) {
    Db().InsertData(PlayerDbData{1, 5});
    // SQLite treats a file that is gone as read-only.
    std::filesystem::remove(Path());
    // The first row was stored while the file still existed. It must still be there after this
    // failed write, together with both new rows.
    Db().InsertDataAll(Players{{2, 6}, {3, 7}});
    EXPECT_EQ(Db().SelectAllData<PlayerDbData>(), (Players{{1, 5}, {2, 6}, {3, 7}}));
}

}  // namespace
}  // namespace lantern
