#include "desktop/services/ServiceLog.h"

#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/Json.h"
#include "engine/host/Clock.h"

namespace lantern {
namespace {

std::string LineOf(const ServiceLog::Record& record) {
    OrderedJson line{{"time", Clock::UtcNow().Format("%FT%TZ")}, {"service", record.service}, {"call", record.call}};
    if (!record.name.empty()) line["name"] = record.name;
    line["params"] = record.params.ToJson();
    if (record.context.Count() > 0) line["context"] = record.context.ToJson();
    return WriteJson(line) + '\n';
}

/// The file's size afterwards.
std::size_t Append(const std::string& path, std::string_view line) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const off_t size = file >= 0 && write(file, line.data(), line.size()) >= 0 ? lseek(file, 0, SEEK_CUR) : -1;
    const int error = errno;
    if (file >= 0) close(file);
    if (size < 0) throw std::system_error(error, std::generic_category(), path);
    return static_cast<std::size_t>(size);
}

void DropOlderHalf(const std::string& path) {
    const std::string lines = FileUtil::Read(path);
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
