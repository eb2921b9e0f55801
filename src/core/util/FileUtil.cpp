#include "core/util/FileUtil.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/util/StringUtil.h"
#include "engine/host/FileDescriptor.h"
#include "engine/host/Logger.h"
#include "engine/host/RegularFile.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const char* step, const std::string& path) {
    if (succeeded) return;
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + step + " " + path);
}

/// What is at `path` itself, without following a link there.
bool IsOfType(const std::string& path, mode_t type) {
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

/// Without the empty name that a final "/" leaves, which would count as a step of its own.
fs::path Normal(const std::string& path) {
    const fs::path normal = fs::path(path).lexically_normal();
    return normal.has_filename() || normal == normal.root_path() ? normal : normal.parent_path();
}

/// A link where the game makes a folder of its own may be the player's, who moved the folder: say where it led.
void RemoveLink(const fs::path& link) {
    std::error_code unreadable;
    const std::string target = fs::read_symlink(link, unreadable).string();
    if (::unlink(link.c_str()) != 0) return;
    Logger::Warning(
        "[FileUtil] {} was a link to {}; a new folder takes its place, and what it led to is left as it was",
        link.string(), StringUtil::EscapeControls(target));
}

/// The draft is the game's own name, yet a folder there could never be unlinked and would stop every save. Whatever
/// else is no regular file is kept aside as the file itself would be; a link simply gives way when the draft is made.
void ClearDraft(const std::string& draft) {
    struct stat status{};
    if (::lstat(draft.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) return;
    const std::string aside = FileUtil::SetAside(draft);
    Logger::Warning("[FileUtil] {} is no file and is kept as {}", draft, aside);
}

void WriteWhole(const std::string& path, std::string_view bytes, bool sync, const FileCalls& calls) {
    FileDescriptor file(calls.Create(path.c_str()));
    Check(file.Get() >= 0, "create", path);
    while (!bytes.empty()) {
        const std::ptrdiff_t written = calls.Write(file.Get(), bytes);
        if (written < 0 && errno == EINTR) continue;
        Check(written > 0, "write", path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (sync) Check(calls.Sync(file.Get()) == 0, "sync", path);
    Check(calls.Close(file.Release()) == 0, "close", path);
}

/// A rename is only on the disk once its folder is.
void SyncFolderOf(const std::string& path, const FileCalls& calls) {
    const std::string folder = fs::absolute(path).parent_path();
    const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Check(file.Get() >= 0 && calls.Sync(file.Get()) == 0, "sync", folder);
}

}  // namespace

int FileCalls::Create(const char* path) const {
    // With O_EXCL the open makes a new file or fails: it follows no link, and opens nothing that was put there after
    // the unlink, neither a FIFO nor a file that has another name too.
    ::unlink(path);
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
}

std::ptrdiff_t FileCalls::Write(int file, std::string_view bytes) const {
    return ::write(file, bytes.data(), bytes.size());
}

int FileCalls::Sync(int file) const {
    return ::fsync(file);
}

int FileCalls::Close(int file) const {
    return ::close(file);
}

int FileCalls::Rename(const char* from, const char* to) const {
    return std::rename(from, to);
}

const FileCalls& FileCalls::System() {
    static const FileCalls kCalls;
    return kCalls;
}

bool FileUtil::Exists(const std::string& path) {
    struct stat status{};
    return ::lstat(path.c_str(), &status) == 0;
}

FileDescriptor FileUtil::Create(const std::string& path) {
    FileDescriptor file(FileCalls::System().Create(path.c_str()));
    Check(file.Get() >= 0, "create", path);
    return file;
}

std::string FileUtil::Read(const std::string& path, std::size_t limit) {
    return RegularFile::Read(path, limit);
}

void FileUtil::Replace(const std::string& path, std::string_view bytes, Durability durability, const FileCalls& calls) {
    const std::string draft = path + ".new";
    ClearDraft(draft);
    try {
        WriteWhole(draft, bytes, durability == Durability::Synced, calls);
        Check(calls.Rename(draft.c_str(), path.c_str()) == 0, "replace", path);
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    if (durability == Durability::Synced) SyncFolderOf(path, calls);
}

void FileUtil::MakePrivateFolder(const std::string& path) {
    const fs::path folder(path);
    std::error_code unknown;
    if (folder.empty() || fs::is_directory(folder, unknown)) return;
    if (folder.has_parent_path() && folder.parent_path() != folder) MakePrivateFolder(folder.parent_path());
    // Made with its mode rather than changed afterwards, so that it is never open to others for a moment.
    Check(::mkdir(folder.c_str(), S_IRWXU) == 0 || (errno == EEXIST && fs::is_directory(folder, unknown)), "make",
          path);
}

void FileUtil::MakeOwnFolder(const std::string& root, const std::string& path) {
    MakePrivateFolder(root);
    const fs::path below = Normal(path).lexically_relative(Normal(root));
    if (below.empty() || *below.begin() == "..") throw std::invalid_argument(path + " does not lie in " + root);
    // Spelled with ".." after a link, the root is where the system finds it, not where its letters point.
    fs::path folder = fs::canonical(root);
    for (const fs::path& name : below) {
        if (name == ".") continue;
        folder /= name;
        // Only the link goes; a file or a FIFO in the way stays, and fails the mkdir.
        if (IsOfType(folder, S_IFLNK)) RemoveLink(folder);
        Check(::mkdir(folder.c_str(), S_IRWXU) == 0 || (errno == EEXIST && IsOfType(folder, S_IFDIR)), "make", folder);
    }
}

std::string FileUtil::SetAside(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) aside = path + ".damaged-" + std::to_string(number);
    Check(::link(path.c_str(), aside.c_str()) == 0 || std::rename(path.c_str(), aside.c_str()) == 0, "set aside", path);
    return aside;
}

}  // namespace lantern
