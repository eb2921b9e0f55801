/*
 * Reads the table of variants that belongs to a source file and returns one Variant per row, its
 * cells keyed by column name. A table either lists its rows itself or, if its first line starts
 * with "@", borrows them from other tables. Errors carry the origin of the line at fault.
 */
#include "content/Family.h"

#include <fmt/core.h>

namespace lantern::content {
namespace {

Variant ReadRow(const Line& line, const std::vector<std::string>& columns) {
    const std::vector<std::string> cells = Split(line.text, '|');
    if (cells.size() != columns.size()) {
        throw ContentError(line.origin, fmt::format("{} cells for {} columns", cells.size(), columns.size()));
    }
    Variant variant{cells.front(), line.origin, {}};
    // The first cell is stored under "name" as well, so that a borrowing pattern can refer to it.
    for (size_t index = 0; index < cells.size(); ++index) variant.values[columns[index]] = cells[index];
    return variant;
}

std::vector<Variant> ReadTable(const Path& file) {
    const std::vector<Line> lines = ReadLines(file);
    if (lines.empty()) throw ContentError({file}, "the table is empty");
    const std::vector<std::string> columns = Split(lines.front().text, '|');
    if (columns.front() != "name") throw ContentError(lines.front().origin, "the first column must be \"name\"");
    std::vector<Variant> rows;
    for (size_t index = 1; index < lines.size(); ++index) rows.push_back(ReadRow(lines[index], columns));
    return rows;
}

/// Follows a line "@ TABLE | NAME": the rows of another table, under names made from their cells.
void Borrow(const Line& line, std::vector<Variant>& variants) {
    const std::vector<std::string> cells = Split(std::string_view(line.text).substr(1), '|');
    if (cells.size() != 2) throw ContentError(line.origin, "expected \"@ TABLE | NAME\"");
    // The path is relative to the table that contains the line, not to the working folder.
    const Path table = (line.origin.file.parent_path() / cells[0]).lexically_normal();
    if (!exists(table)) throw ContentError(line.origin, "there is no table " + cells[0]);
    // Borrowing goes one level deep: a table that itself starts with "@" fails the check of its
    // first column.
    for (Variant& row : ReadTable(table)) {
        row.name = Fill(cells[1], row.values, line.origin);
        variants.push_back(std::move(row));
    }
}

}  // namespace

std::vector<Variant> ReadFamily(const Path& file) {
    // Strips two extensions, so "button.x.svg" leads to "button.variants".
    const Path table = Path(file).replace_extension().replace_extension(".variants");
    if (!exists(table)) throw ContentError({file}, fmt::format("{} is missing", table.filename().string()));
    const std::vector<Line> lines = ReadLines(table);
    // The first line decides for the whole table; after an "@" there, every line is read as a
    // borrowing.
    if (lines.empty() || !lines.front().text.starts_with('@')) return ReadTable(table);
    std::vector<Variant> variants;
    for (const Line& line : lines) Borrow(line, variants);
    return variants;
}

}  // namespace lantern::content
