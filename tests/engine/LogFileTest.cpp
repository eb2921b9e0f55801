/*
 * The log file is tested on a real temporary folder, where each test gets its own path and its own
 * name for the older file. The first tests append through LogFile and read both files back,
 * covering growth, links, pipes and folders found at the path. The last two go through Logger,
 * whose destination is shared by the whole process, and compare what reaches the file with what
 * reaches standard error.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "engine/host/LogFile.h"
#include "engine/host/Logger.h"
#include "engine/host/RegularFile.h"
#include "engine/host/TemporaryFolder.h"
#include "support/HostileFiles.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class LogFileTest : public testing::Test {
protected:
    static std::string Contents(const std::string& path) { return RegularFile::Read(path, 1 << 20); }

    TemporaryFolder folder;
    const std::string path = folder.Path() + "/game.log";
    const std::string older = path + ".1";
};

TEST_F(LogFileTest, KeepsTheLinesOfEarlierRunsInAFileOfItsOwner) {
    // Each LogFile is a temporary that is gone at the end of its statement, so the second one
    // opens a file that already has a line in it.
    LogFile(path, older).Append("first run\n");
    LogFile(path, older).Append("second run\n");
    EXPECT_EQ(Contents(path), "first run\nsecond run\n");
    // The comparison is exact: any right for the group or for others would fail it.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(older));
}

TEST_F(LogFileTest, StartsAnewPastItsLimitAndKeepsOnlyTheFileBefore) {
    // Each of the five lines is 6 bytes long. Two make exactly 12 and still fit, and a third
    // starts a new file. By the fifth line the file with "one" and "two" has been replaced by the
    // one with "three" and "four4", as just one older file is kept.
    LogFile file(path, older, 12);
    for (const char* line : {"one 1\n", "two 2\n", "three\n", "four4\n", "five5\n"}) file.Append(line);
    EXPECT_EQ(Contents(older), "three\nfour4\n");
    EXPECT_EQ(Contents(path), "five5\n");
    // A line longer than the limit is kept whole, in a file of its own.
    file.Append("a longer line\n");
    file.Append("six 6\n");
    EXPECT_EQ(Contents(older), "a longer line\n");
    EXPECT_EQ(Contents(path), "six 6\n");
}

TEST_F(LogFileTest, ALinkGivesWayToANewLogAndWhatItLedToIsLeftAsItWas) {
    const std::string target = folder.Path() + "/elsewhere";
    // The link's target has content of its own, so both writing through the link and truncating
    // the target would be noticed.
    std::ofstream(target) << "kept";
    fs::create_symlink(target, path);
    LogFile(path, older).Append("a line\n");
    EXPECT_EQ(Contents(target), "kept");
    EXPECT_EQ(Contents(path), "a line\n");

    for (const Hostile kind : {Hostile::DevZero, Hostile::LinkToFifo}) {
        // In the second round the path already holds the log of the first. The log must end up
        // holding just the new line, with no link left at the path.
        PutHostile(path, kind);
        LogFile(path, older).Append("another\n");
        EXPECT_FALSE(fs::is_symlink(path)) << NameOf(kind);
        EXPECT_EQ(Contents(path), "another\n") << NameOf(kind);
    }
}

TEST_F(LogFileTest, RefusesWhatIsNoFileAndLeavesItAsItWas) {
    for (const Hostile kind : {Hostile::Fifo, Hostile::Folder}) {
        PutHostile(path, kind);
        try {
            LogFile(path, older);
            // This is reached only if the constructor doesn't throw. Any exception other than
            // std::system_error would end the test as a failure.
            ADD_FAILURE() << NameOf(kind) << " was taken for the log";
        } catch (const std::system_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(path)) << NameOf(kind);
        }
        // symlink_status looks at the entry itself without opening it, which matters for a pipe,
        // where opening to read can block.
        EXPECT_EQ(fs::symlink_status(path).type(),
                  kind == Hostile::Fifo ? fs::file_type::fifo : fs::file_type::directory);
    }
}

TEST_F(LogFileTest, TheLogKeepsOnlyWarningsAndErrorsOnStandardErrorWhileItHasAFile) {
    Logger::WriteToFile(path, older);
    // Capturing starts after the log has its file, and the three messages cover the states in
    // turn: an ordinary line and a warning while the file is in use, and an ordinary line after
    // it.
    testing::internal::CaptureStderr();
    Logger::Info("an ordinary start");
    Logger::Warning("a missing picture");
    // The file has to be let go here, since the logger would otherwise keep writing to it in later
    // tests.
    Logger::StopWritingToFile();
    Logger::Info("after the file");
    const std::string standardError = testing::internal::GetCapturedStderr();

    EXPECT_THAT(standardError, HasSubstr("a missing picture"));
    EXPECT_THAT(standardError, HasSubstr("after the file"));
    EXPECT_THAT(standardError, Not(HasSubstr("an ordinary start")));
    const std::string logged = Contents(path);
    EXPECT_THAT(logged, HasSubstr("an ordinary start"));
    EXPECT_THAT(logged, HasSubstr("a missing picture"));
    EXPECT_THAT(logged, Not(HasSubstr("after the file")));
}

TEST_F(LogFileTest, TheLogStaysOnStandardErrorWhenItsFileCannotBeOpened) {
    // A folder at the path makes opening fail. The exception reaches the caller, and the logger
    // must not be left without a place to write.
    fs::create_directory(path);
    EXPECT_THROW(Logger::WriteToFile(path, older), std::system_error);
    testing::internal::CaptureStderr();
    Logger::Info("still said");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("still said"));
}

}  // namespace
}  // namespace lantern
