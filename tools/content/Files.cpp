/*
 * Reads, writes, lists and hashes files, and words a fault by file and line. ReadLines passes the
 * text of ReadFile through Split and Trim and keeps an Origin with each line it returns, so that a
 * later error can point at it. A file that cannot be opened ends in a ContentError, whereas a
 * missing folder counts as an empty one.
 */
#include "content/Files.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include <fmt/core.h>
#include <glib.h>

namespace lantern::content {

std::string Origin::ToString() const {
    return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

ContentError::ContentError(const Origin& origin, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", origin.ToString(), problem)) {}

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError({file}, "cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush pushes buffered bytes out now; a full disk would otherwise show up in the
    // destructor, which reports nothing.
    if (!(stream << bytes << std::flush)) throw ContentError({file}, "cannot be written");
}

std::vector<Line> ReadLines(const Path& file) {
    std::vector<Line> lines;
    int number = 0;
    for (std::string& text : Split(ReadFile(file), '\n')) {
        // Counts skipped lines too, so the numbers match the file.
        ++number;
        if (!text.empty() && !text.starts_with('#')) lines.push_back({{file, number}, std::move(text)});
    }
    return lines;
}

std::vector<Path> ListFiles(const Path& folder) {
    std::vector<Path> files;
    if (!is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) files.push_back(entry);
    }
    // Directory iteration has no set order; sorting gives the same list on each run.
    std::ranges::sort(files);
    return files;
}

std::string Hash(const std::vector<std::string_view>& inputs) {
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA1), g_checksum_free);
    const auto feed = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), std::ssize(bytes));
    };
    for (const std::string_view input : inputs) {
        // The length keeps the inputs apart: "ab", "c" feeds "2:ab1:c", while "a", "bc" feeds
        // "1:a2:bc".
        feed(fmt::format("{}:", input.size()));
        feed(input);
    }
    return g_checksum_get_string(sum.get());
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With <=, a trailing separator yields a last empty piece: "a," gives "a" and "". Empty text
    // gives one empty piece.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(Trim(text.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

}  // namespace lantern::content
