/*
 * Checks that RegularFile::Read returns a file's bytes within a limit and throws a system_error
 * for whatever it refuses. Put writes the sample files into a temporary folder, and ErrorOf turns
 * the thrown error into a code that can be compared.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/host/RegularFile.h"
#include "engine/host/TemporaryFolder.h"
#include "support/HostileFiles.h"

namespace lantern {
namespace {

using Refusal = RegularFile::Refusal;

class RegularFileTest : public testing::Test {
protected:
    std::string Put(const std::string& name, const std::string& bytes) const {
        const std::string path = folder.Path() + "/" + name;
        std::ofstream(path) << bytes;
        return path;
    }

    /// The refusal or the system's error that reading gives.
    static std::error_code ErrorOf(const std::string& path, std::size_t limit) {
        try {
            RegularFile::Read(path, limit);
        } catch (const std::system_error& error) {
            // The message has to name the path, whatever the cause of the failure.
            EXPECT_THAT(error.what(), testing::HasSubstr(path));
            return error.code();
        }
        // An empty code means that the read succeeded, so it equals none of the expected errors.
        return {};
    }

    TemporaryFolder folder;
};

TEST_F(RegularFileTest, ReadsAFileUpToItsLimitThroughALink) {
    const std::string path = Put("a", "four");
    std::filesystem::create_symlink(path, path + ".link");
    EXPECT_EQ(RegularFile::Read(path + ".link", 4), "four");
    // The limit is inclusive: four bytes pass a limit of 4, and an empty file passes 0.
    EXPECT_EQ(RegularFile::Read(Put("empty", ""), 0), "");
    EXPECT_EQ(ErrorOf(path, 3), Refusal::TooLarge);
    EXPECT_EQ(ErrorOf(folder.Path() + "/none", 4), std::errc::no_such_file_or_directory);
}

TEST_F(RegularFileTest, RefusesAtOnceWhatWouldHangOrFillTheMemory) {
    for (const Hostile kind : kHostiles) {
        const std::string path = folder.Path() + "/hostile";
        PutHostile(path, kind);
        EXPECT_EQ(ErrorOf(path, 1 << 20), kind == Hostile::Huge ? Refusal::TooLarge : Refusal::NotRegular)
            << NameOf(kind);
    }
}

TEST_F(RegularFileTest, NeverReadsPastTheLimitOfAFileLongerThanItSaid) {
    // The system's files say they are empty and go on for as long as they are read.
    const std::string maps = RegularFile::Read("/proc/self/maps", 1 << 20);
    EXPECT_GT(maps.size(), 100u);
    // A check of the reported size alone would let this file through, so the limit has to hold
    // while the bytes come in.
    EXPECT_EQ(ErrorOf("/proc/self/maps", 100), Refusal::TooLarge);
}

}  // namespace
}  // namespace lantern
