#include "desktop/services/ServiceLog.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/Json.h"
#include "engine/host/AppendedFile.h"
#include "engine/host/Clock.h"
#include "engine/host/Logger.h"
#include "engine/host/RegularFile.h"

namespace lantern {
namespace {

std::string LineOf(const ServiceLog::Record& record) {
    OrderedJson line{{"time", Clock::UtcNow().Format("%FT%TZ")}, {"service", record.service}, {"call", record.call}};
    if (!record.name.empty()) line["name"] = record.name;
    line["params"] = record.params.ToJson();
    if (record.context.Count() > 0) line["context"] = record.context.ToJson();
    return WriteJson(line) + '\n';
}

/// Writes all of `line`, or fails with the reason and takes back what it wrote, so that no line is ever cut: a full
/// disk or a file-size limit can let a write through in part.
bool WriteLine(int file, std::string_view line) {
    const off_t start = lseek(file, 0, SEEK_END);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(file, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const int error = written == 0 ? EIO : errno;
            if (start >= 0 && ftruncate(file, start) != 0) Logger::Warning("[ServiceLog] cannot take back a cut line");
            errno = error;
            return false;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The file's size afterwards.
std::size_t Append(const std::string& path, std::string_view line) {
    const FileDescriptor file = AppendedFile::Open(path);
    const off_t size = WriteLine(file.Get(), line) ? lseek(file.Get(), 0, SEEK_CUR) : -1;
    if (size < 0) throw std::system_error(errno, std::generic_category(), path);
    return static_cast<std::size_t>(size);
}

/// The newer half of the lines; a file that has grown far beyond the limit, which this never lets it, starts over.
void DropOlderHalf(const std::string& path) {
    std::string lines;
    try {
        lines = FileUtil::Read(path, 2 * ServiceLog::kMaxBytes);
    } catch (const std::system_error& error) {
        if (!RegularFile::Is(error, RegularFile::Refusal::TooLarge)) throw;
    }
    const std::size_t cut = lines.find('\n', lines.size() - ServiceLog::kMaxBytes / 2);
    FileUtil::Replace(path, cut == std::string::npos ? "" : lines.substr(cut + 1));
}

}  // namespace

std::string ServiceLog::Path() {
    return DataFolder::PathOf(DataFolder::kServiceLog);
}

void ServiceLog::Write(const Record& record) {
    try {
        if (!DataFolder::IsErased() && Append(Path(), LineOf(record)) > kMaxBytes) DropOlderHalf(Path());
    } catch (const std::system_error& error) {
        Logger::Warning("[ServiceLog] {}", error.what());
    }
    Written.Emit(record);
}

}  // namespace lantern
