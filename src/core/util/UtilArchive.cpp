// The gzip and zip operations of `Util`. Their input may be downloaded, so none of it is trusted.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>
#define ZLIB_CONST
#include <zlib.h>

#include "core/util/FileUtil.h"
#include "core/util/StringUtil.h"
#include "core/util/Util.h"
#include "engine/host/FileDescriptor.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr size_t kCopyChunk = 2048;
/// What the smallest file or folder takes of a disk, however little it holds.
constexpr size_t kBlock = 4096;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

z_stream StreamOver(std::string_view bytes) {
    if (!std::in_range<uInt>(bytes.size())) throw std::length_error("gzip: the data is too large");
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

[[noreturn]] void FailGzip(const z_stream& stream) {
    throw std::runtime_error(std::string("gzip: ") + (stream.msg ? stream.msg : "the data ends too early"));
}

/// Runs inflate or deflate to the end of the stream.
std::string Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, size_t limit) {
    std::string output;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = step(&stream, flush);
        if (result != Z_OK && result != Z_STREAM_END) FailGzip(stream);
        output.append(chunk, sizeof chunk - stream.avail_out);
        if (output.size() > limit) throw std::length_error("gzip: the data unpacks to more than the limit");
    }
    return output;
}

bool AnotherMemberFollows(const z_stream& stream) {
    return stream.avail_in >= 2 && stream.next_in[0] == 0x1f && stream.next_in[1] == 0x8b;
}

Archive OpenArchive(const std::string& path) {
    if (path.empty()) throw std::invalid_argument("压缩文件不能为空！");
    if (!fs::is_regular_file(path)) throw std::runtime_error("压缩文件不存在！");
    int error = 0;
    Archive archive(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_discard);
    if (!archive) throw std::runtime_error("zip: cannot read " + path + " (error " + std::to_string(error) + ")");
    return archive;
}

bool StaysInside(std::string_view name) {
    const auto segments = StringUtil::Split(name, "/");
    const bool hasDrive = name.size() >= 2 && name[1] == ':';
    return !name.starts_with('/') && !hasDrive && std::ranges::find(segments, "..") == segments.end();
}

/// False for the links, pipes and devices that a Unix archive can hold.
bool IsFileOrFolder(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return system != ZIP_OPSYS_UNIX || type == 0 || type == S_IFREG || type == S_IFDIR;
}

void Spend(size_t bytes, size_t& allowance) {
    if (bytes > allowance) throw std::length_error("zip: it unpacks to more than the limit");
    allowance -= bytes;
}

/// Makes the folders that lead to an entry. Each new one takes a block, which an archive of empty folders adds up.
void MakeFolders(const fs::path& folder, size_t& allowance) {
    size_t missing = 0;
    for (fs::path step = folder; !step.empty() && !fs::exists(fs::symlink_status(step)); step = step.parent_path()) {
        ++missing;
    }
    Spend(missing * kBlock, allowance);
    FileUtil::MakePrivateFolder(folder);
}

[[noreturn]] void CannotWrite(const fs::path& path) {
    throw std::system_error(errno, std::generic_category(), "zip: cannot write " + path.string());
}

/// Each file is opened once, for its owner only from the start. One made first and opened again to be truncated is
/// written out to the disk as it closes, as the file system guards a replaced file, which made unpacking twice as
/// slow and deleting the old pack many times slower. libzip compares the checksum on the read that reaches the end of
/// the entry.
void Copy(zip_file_t* entry, const fs::path& path, size_t& allowance) {
    FileDescriptor file = FileUtil::Create(path);
    char chunk[kCopyChunk];
    while (const zip_int64_t count = zip_fread(entry, chunk, sizeof chunk)) {
        if (count < 0) throw std::runtime_error("zip: " + path.string() + ": " + zip_file_strerror(entry));
        Spend(static_cast<size_t>(count), allowance);
        if (!file.WriteAll({chunk, static_cast<size_t>(count)})) CannotWrite(path);
    }
    if (::close(file.Release()) != 0) CannotWrite(path);
}

void ExtractFile(zip_t* archive, zip_uint64_t index, const fs::path& path, size_t& allowance) {
    const Entry entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry) throw std::runtime_error("zip: " + path.string() + ": " + zip_strerror(archive));
    // An entry takes the place of whatever had its name, an empty folder too; a folder with files in it stops the
    // unpacking.
    fs::remove(path);
    Spend(kBlock, allowance);
    try {
        Copy(entry.get(), path, allowance);
    } catch (...) {
        std::error_code ignored;
        fs::remove(path, ignored);
        throw;
    }
}

void ExtractEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder, size_t& allowance) {
    const char* stored = zip_get_name(archive, index, 0);
    if (!stored) throw std::runtime_error(std::string("zip: ") + zip_strerror(archive));
    const std::string name = StringUtil::Replace(stored, "\\", "/");
    if (!StaysInside(name) || !IsFileOrFolder(archive, index)) return;
    const fs::path path = folder / name;
    MakeFolders(path.parent_path(), allowance);
    if (path.has_filename()) ExtractFile(archive, index, path, allowance);
}

}  // namespace

std::string Util::Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, SIZE_MAX);
}

std::string Util::Decompress(std::string_view bytes, size_t limit) {
    z_stream stream = StreamOver(bytes);
    if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    std::string output = Pump(stream, inflate, Z_NO_FLUSH, limit);
    while (AnotherMemberFollows(stream) && inflateReset(&stream) == Z_OK) {
        output += Pump(stream, inflate, Z_NO_FLUSH, limit - output.size());
    }
    return output;
}

void Util::UnZip(const std::string& zipPath, const std::string& folder, size_t limit) {
    const Archive archive = OpenArchive(zipPath);
    const fs::path target = folder.empty() ? fs::path(zipPath).replace_extension() : fs::path(folder);
    FileUtil::MakePrivateFolder(target);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive.get(), 0));
    if (count > limit / kBlock) throw std::length_error("zip: it holds more entries than the limit allows");
    for (zip_uint64_t index = 0; index < count; ++index) ExtractEntry(archive.get(), index, target, limit);
}

}  // namespace lantern
