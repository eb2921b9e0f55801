// How the game opens and makes what it writes in the player's data, whatever was put at those names before.

#include <filesystem>
#include <functional>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/util/FileUtil.h"
#include "engine/host/AppendedFile.h"
#include "engine/host/Logger.h"
#include "engine/host/RegularFile.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

// What may already lie at a name when the game comes to write there. Failures print the value as a
// number, from 0 for Nothing to 6 for Folder.
enum class InTheWay { Nothing, OldFile, LinkToAFileOutside, LinkToNowhere, SecondNameOfAFileOutside, Fifo, Folder };

class FileUtilTest : public testing::Test {
protected:
    FileUtilTest() { FileUtil::Replace(Outside(), "kept outside\n"); }

    /// Puts that at the name, and returns the name.
    std::string Put(InTheWay thing, const std::string& name = "file") const {
        const std::string path = data.Path() + "/" + name;
        switch (thing) {
            case InTheWay::Nothing: break;
            case InTheWay::OldFile: FileUtil::Replace(path, "old\n"); break;
            case InTheWay::LinkToAFileOutside: fs::create_symlink(Outside(), path); break;
            // The target does not exist. Opening through the link would create it, and AllOutside
            // would then list a second file.
            case InTheWay::LinkToNowhere: fs::create_symlink(outside.Path() + "/none", path); break;
            // A hard link is no link to look at but the same file under two names, so emptying it
            // or writing into it here would change the one outside.
            case InTheWay::SecondNameOfAFileOutside: fs::create_hard_link(Outside(), path); break;
            case InTheWay::Fifo: ::mkfifo(path.c_str(), 0600); break;
            case InTheWay::Folder: fs::create_directory(path); break;
        }
        return path;
    }
    /// A file outside the data folder, which nothing may change.
    std::string Outside() const { return outside.Path() + "/kept"; }
    /// Whatever is outside, with what it holds.
    std::vector<std::string> AllOutside() const {
        std::vector<std::string> entries;
        for (const auto& entry : fs::directory_iterator(outside.Path())) {
            // Name and content together reveal both a file added outside and a change to the one
            // that was there.
            entries.push_back(entry.path().filename().string() + ": " + FileUtil::Read(entry.path()));
        }
        return entries;
    }

    /// What opening the name gives after the line was written through it: the file's bytes, or the error.
    static std::string Outcome(const std::function<FileDescriptor()>& open, const std::string& path) {
        // The opener may throw instead of returning. A refusal by the game's own check gives
        // "refused", and any other failure gives the system's message, so the two can be told
        // apart in the tables.
        try {
            const FileDescriptor file = open();
            EXPECT_EQ(::write(file.Get(), "new\n", 4), 4);
            struct stat status{};
            ::lstat(path.c_str(), &status);
            // lstat looks at the name itself and not at where a link leads, so a link left in
            // place would not pass for a new file. The file must be open to its owner alone, even
            // where an older one lay before.
            EXPECT_EQ(status.st_mode & 0777, 0600u) << path;
            return FileUtil::Read(path);
        } catch (const std::system_error& error) {
            return RegularFile::IsRefusal(error) ? "refused" : error.code().message();
        }
    }

    TemporaryFolder data;
    TemporaryFolder outside;
};

TEST_F(FileUtilTest, AFileIsWrittenOnlyWhereItsNameIsAndALinkThereGivesWay) {
    struct Case {
        InTheWay thing;
        const char* created;
        const char* appended;
    };
    // Creating starts afresh whatever file, link or FIFO is there, and fails only on a folder.
    // Appending keeps the content of an ordinary old file, but a link or a second name gives way
    // to a new file, so the line stands there alone.
    const Case cases[] = {
        {InTheWay::Nothing, "new\n", "new\n"},
        {InTheWay::OldFile, "new\n", "old\nnew\n"},
        {InTheWay::LinkToAFileOutside, "new\n", "new\n"},
        {InTheWay::LinkToNowhere, "new\n", "new\n"},
        {InTheWay::SecondNameOfAFileOutside, "new\n", "new\n"},
        // Opened without a reader, a FIFO says so at once; with one, it is no regular file.
        {InTheWay::Fifo, "new\n", "No such device or address"},
        {InTheWay::Folder, "File exists", "Is a directory"},
    };
    for (const auto& [thing, created, appended] : cases) {
        const std::string path = Put(thing);
        EXPECT_EQ(Outcome([&] { return FileUtil::Create(path); }, path), created) << static_cast<int>(thing);
        fs::remove_all(path);
        // The first opening has already replaced what was put there, so it is put back for the
        // second.
        Put(thing);
        EXPECT_EQ(Outcome([&] { return AppendedFile::Open(path); }, path), appended) << static_cast<int>(thing);
        fs::remove_all(path);
        EXPECT_THAT(AllOutside(), testing::ElementsAre("kept: kept outside\n")) << static_cast<int>(thing);
    }
}

TEST_F(FileUtilTest, AFifoWithAReaderTakesNoLine) {
    const std::string path = Put(InTheWay::Fifo);
    // Without O_NONBLOCK this open would wait for a writer. With a reader present, opening the
    // FIFO for writing succeeds, so the kind of file has to be checked after the open.
    const FileDescriptor reader(::open(path.c_str(), O_RDONLY | O_NONBLOCK));
    EXPECT_EQ(Outcome([&] { return AppendedFile::Open(path); }, path), "refused");
    char byte = 0;
    // Reading gives 0 when there is no writer and -1 on an error; 1 would mean that part of the
    // line got through.
    EXPECT_LE(::read(reader.Get(), &byte, 1), 0);
}

TEST_F(FileUtilTest, WhatADraftsNameHoldsGivesWayAndTheFileIsReplaced) {
    struct Case {
        InTheWay thing;
        fs::file_type keptAside;
    };
    // The draft is written at the file's name with ".new" added. A folder or FIFO found there is
    // set aside under a ".damaged-1" name, while a link or an old file is simply gone, which
    // symlink_status reports as not_found.
    const Case cases[] = {
        {InTheWay::Folder, fs::file_type::directory},
        {InTheWay::Fifo, fs::file_type::fifo},
        {InTheWay::LinkToAFileOutside, fs::file_type::not_found},
        {InTheWay::OldFile, fs::file_type::not_found},
    };
    const std::string path = data.Path() + "/file";
    for (const auto& [thing, keptAside] : cases) {
        Put(thing, "file.new");
        // Gives the folder something to lose, to show that it is moved aside with its content.
        if (thing == InTheWay::Folder) FileUtil::Replace(path + ".new/kept", "kept\n");
        FileUtil::Replace(path, "new\n");
        // The second write meets a file already in place and a free draft name, and must leave no
        // draft behind either.
        FileUtil::Replace(path, "newer\n");
        EXPECT_EQ(FileUtil::Read(path), "newer\n") << static_cast<int>(thing);
        EXPECT_FALSE(FileUtil::Exists(path + ".new")) << static_cast<int>(thing);
        EXPECT_EQ(fs::symlink_status(path + ".new.damaged-1").type(), keptAside) << static_cast<int>(thing);
        if (thing == InTheWay::Folder) EXPECT_EQ(FileUtil::Read(path + ".new.damaged-1/kept"), "kept\n");
        EXPECT_THAT(AllOutside(), testing::ElementsAre("kept: kept outside\n")) << static_cast<int>(thing);
        // Empties the folder so that the next case counts its set-aside names from 1 again.
        for (const auto& entry : fs::directory_iterator(data.Path())) fs::remove_all(entry);
    }
}

TEST_F(FileUtilTest, AFolderOfTheGamesOwnTakesThePlaceOfALinkAndLeavesWhereItLedAlone) {
    std::vector<std::string> warnings;
    // The listener holds a reference to the local list, so it has to be removed before the list
    // goes out of scope.
    const int listener = Logger::AddListener([&](LogType type, std::string_view text) {
        if (type == LogType::Warning) warnings.emplace_back(text);
    });
    // The player's folder may be a link; what the game makes in it may not.
    const std::string root = data.Path() + "/chosen";
    fs::create_directory(data.Path() + "/elsewhere");
    fs::create_directory_symlink(data.Path() + "/elsewhere", root);
    // This lies in "elsewhere", since the root is a link to it. That is why the warning names
    // elsewhere/Game and not chosen/Game.
    fs::create_directory_symlink(outside.Path(), root + "/Game");

    FileUtil::MakeOwnFolder(root + "/", root + "/Game/Data/");
    Logger::RemoveListener(listener);
    // The player may have moved the folder and linked it back, and must hear where the game's files went.
    EXPECT_THAT(warnings,
                testing::ElementsAre("[FileUtil] " + data.Path() + "/elsewhere/Game was a link to " + outside.Path() +
                                     "; a new folder takes its place, and what it led to is left as it was"));
    // The root link is the player's and stays, while each folder made below it is a real one that
    // only its owner can enter.
    EXPECT_TRUE(fs::is_symlink(root));
    for (const char* made : {"/Game", "/Game/Data"}) {
        EXPECT_EQ(fs::symlink_status(root + made).type(), fs::file_type::directory) << made;
        EXPECT_EQ(fs::symlink_status(root + made).permissions(), fs::perms::owner_all) << made;
    }
    EXPECT_THAT(AllOutside(), testing::ElementsAre("kept: kept outside\n"));

    // A link at the very end of the path, leading nowhere, is replaced too, and its target is not
    // created.
    fs::create_symlink(outside.Path() + "/none", root + "/Game/Data/Cache");
    FileUtil::MakeOwnFolder(root, root + "/Game/Data/Cache");
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(root + "/Game/Data/Cache")));
    EXPECT_THAT(AllOutside(), testing::ElementsAre("kept: kept outside\n"));

    FileUtil::Replace(root + "/Game/File", "");
    // An ordinary file in the way is neither replaced nor moved: the call throws. A folder that
    // does not lie under the root is refused as a wrong argument.
    EXPECT_THROW(FileUtil::MakeOwnFolder(root, root + "/Game/File/Data"), std::system_error);
    EXPECT_THROW(FileUtil::MakeOwnFolder(root, data.Path() + "/Game"), std::invalid_argument);
}

TEST_F(FileUtilTest, ARootSpelledWithDotsAfterALinkIsTheFolderThatTheSystemOpens) {
    // "link/../d" is "d" beside where the link leads, whatever lies at "d" beside the link itself.
    fs::create_directories(data.Path() + "/far/deep");
    fs::create_directory_symlink(data.Path() + "/far/deep", data.Path() + "/link");
    // Shortening the root as text, by striking out "link/..", would lead to this folder, so it has
    // to stay empty.
    fs::create_directory(data.Path() + "/d");
    const std::string root = data.Path() + "/link/../d";

    FileUtil::MakeOwnFolder(root, root + "/Game/Data");
    // The link leads to far/deep, whose parent is far, so the root is far/d. It does not exist
    // beforehand and is made along with the rest.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(data.Path() + "/far/d/Game/Data")));
    EXPECT_TRUE(fs::is_empty(data.Path() + "/d"));
}

}  // namespace
}  // namespace lantern
