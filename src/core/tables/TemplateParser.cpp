/*
 * Cuts a table's text into numbered lines of cells and turns single cells into typed fields.
 * `DataLines` runs first; `Fill` then picks a `Read` by each field's type and stops at the first
 * that gives false. The cells are views into the text, which must outlive them.
 */
#include "core/tables/TemplateParser.h"

#include <algorithm>

#include "core/util/StringUtil.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

constexpr size_t kHeaderLines = 3;

/// The format drops a file's last character, which is meant to be the LF of its last line break.
std::string_view WithoutLastCharacter(std::string_view text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.remove_suffix(1);
    // What is left of the character is its lead byte: of C3 A9 the loop takes A9 and this takes
    // C3.
    if (!text.empty()) text.remove_suffix(1);
    return text;
}

bool HoldsNoRow(std::string_view line) {
    return line.empty() || line == "\r" || line.starts_with('|') || line.starts_with("//") || line.starts_with("##");
}

template <class T>
bool Take(const std::optional<T>& parsed, T& field) {
    if (parsed) field = *parsed;
    return parsed.has_value();
}

}  // namespace

std::vector<TemplateParser::Line> TemplateParser::DataLines(std::string_view text) {
    const bool endsWithBreak = text.ends_with("\r\n");
    text = WithoutLastCharacter(text);
    // The CR of that break belongs to no cell.
    if (endsWithBreak) text.remove_suffix(1);
    const auto lines = StringUtil::Split(text, "\r\n");
    std::vector<Line> data;
    for (size_t index = kHeaderLines; index < lines.size(); ++index) {
        // Numbers count from 1 and include the header and comments, so the first line after the
        // header is 4.
        if (!HoldsNoRow(lines[index])) data.push_back({index + 1, StringUtil::Split(lines[index], "|")});
    }
    return data;
}

void TemplateParser::LogSkipped(std::string_view name, const Line& line, std::string_view fault) {
    Logger::Error("[TemplateService] {}, line {} is skipped: {}", name, line.number, fault);
}

bool TemplateParser::Read(std::string_view cell, int& field) {
    return Take(StringUtil::ParseInt(cell), field);
}

bool TemplateParser::Read(std::string_view cell, bool& field) {
    return Take(StringUtil::ParseBool(cell), field);
}

bool TemplateParser::Read(std::string_view cell, std::string& field) {
    field = cell;
    return true;
}

bool TemplateParser::Read(std::string_view cell, std::vector<float>& field) {
    return std::ranges::all_of(StringUtil::Split(cell, ","), [&](std::string_view item) {
        // The item is added as 0 before it parses, so "1,x" leaves {1, 0}; `Parse` then drops the
        // whole row.
        return Take(StringUtil::ParseFloat(item), field.emplace_back());
    });
}

}  // namespace lantern
