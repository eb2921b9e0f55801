/// Files, hashes and the error that points at a source: what every step of the content builder needs.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::content {

using Path = std::filesystem::path;

/// A place in a source file. Line 0 stands for the file as a whole.
struct Origin {
    Path file;
    int line = 0;

    std::string ToString() const;
};

/// A fault in the content, worded as a compiler would: "file:line: problem".
class ContentError : public std::runtime_error {
public:
    ContentError(const Origin& origin, std::string_view problem);
};

struct Line {
    Origin origin;
    std::string text;
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view bytes);

/// The trimmed lines of `file`, without the blank ones and those that start with '#'.
std::vector<Line> ReadLines(const Path& file);

/// The files at and below `folder`, sorted and without hidden ones; none when there is no such folder.
std::vector<Path> ListFiles(const Path& folder);

/// A digest of `inputs` that also depends on where one ends and the next begins.
std::string Hash(const std::vector<std::string_view>& inputs);

std::string_view Trim(std::string_view text);

/// The trimmed pieces of `text` between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace lantern::content
