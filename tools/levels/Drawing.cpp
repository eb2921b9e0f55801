/*
 * Turns text drawings into lists of marks and refuses those that break the rules. ReadDrawings
 * goes through the lines once: a heading starts a drawing, and each row below it passes through
 * ReadRow to ReadMark, which adds to the latest drawing. Check runs only after the last line, when
 * every drawing is complete. LoadDrawings does this for a whole folder and keeps the results in
 * three groups.
 */
#include "levels/Drawing.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

#include "levels/Layout.h"

namespace lantern::levels {
namespace {

// A mark's place in these is its relief.
constexpr std::string_view kMarksOnTheRow = ":123";
constexpr std::string_view kMarksHalfLower = ";abc";

/// Rows count down from here, which keeps every y positive.
constexpr int kTopRow = 100;

void Require(bool condition, const Drawing& drawing, const char* fault) {
    if (!condition) throw std::runtime_error("[" + drawing.name + "] " + fault);
}

// For "[boat] figure" the name is "boat". The ending must match exactly, so even a trailing space
// leaves the drawing held to symmetry.
Drawing ReadHeading(const std::string& line) {
    return {.name = line.substr(1, line.find(']') - 1), .isFigure = line.ends_with("] figure")};
}

void ReadMark(Drawing& drawing, std::string_view mark, TilePos pos) {
    const bool lower = kMarksHalfLower.find(mark.front()) != std::string_view::npos;
    // The index in the string is the relief: "22" gives 2 on the row itself, and "bb" gives 2 one
    // unit lower, which is half a row.
    const std::size_t relief = (lower ? kMarksHalfLower : kMarksOnTheRow).find(mark.front());
    Require(relief != std::string_view::npos && mark.size() == 2 && mark[0] == mark[1], drawing, "has a stray mark");
    drawing.marks.push_back({{pos.x, lower ? pos.y - 1 : pos.y, pos.z}, static_cast<int>(relief)});
}

void ReadRow(Drawing& drawing, std::string_view row, int y) {
    int layer = 0;
    // A layer's columns count from its bar; the first layer's margin is as wide as a bar with its space.
    std::size_t margin = 0;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (row[column] == '|') {
            ++layer;
            margin = column;
        } else if (row[column] != ' ') {
            // With a bar in column 10, a mark in column 12 gets x = 2, just like one in column 2
            // of the first layer, so it lies straight above it.
            ReadMark(drawing, row.substr(column, 2), {static_cast<int>(column - margin), y, layer});
            ++column;
        }
    }
}

void Check(const Drawing& drawing) {
    const std::vector<TilePos> tiles = drawing.Positions();
    // This must come first: the symmetry test looks for the smallest x and y, which an empty list
    // does not have.
    Require(!tiles.empty(), drawing, "is empty");
    Require(!HasOverlap(tiles), drawing, "has overlapping tiles");
    Require(drawing.isFigure || IsSymmetric(tiles), drawing, "is neither symmetric nor marked as a figure");
}

std::vector<Drawing> LoadFile(const std::filesystem::path& path) {
    std::ifstream text(path);
    if (!text) throw std::runtime_error("Cannot read " + path.string());
    return ReadDrawings(text);
}

}  // namespace

std::vector<TilePos> Drawing::Positions() const {
    std::vector<TilePos> positions;
    for (const Mark& mark : marks) positions.push_back(mark.pos);
    return positions;
}

std::vector<Drawing> ReadDrawings(std::istream& text) {
    std::vector<Drawing> drawings;
    int y = kTopRow;
    for (std::string line; std::getline(text, line);) {
        if (line.starts_with('#')) continue;
        if (line.starts_with('[')) {
            drawings.push_back(ReadHeading(line));
            y = kTopRow;
        } else if (!drawings.empty()) {
            // Blank lines count as rows too, so a gap in the text is a gap on the board; comment
            // lines do not. The first row lands on y = 98.
            ReadRow(drawings.back(), line, y -= 2);
        } else if (!line.empty()) {
            throw std::runtime_error("A drawing needs a [name] above it");
        }
    }
    std::ranges::for_each(drawings, Check);
    return drawings;
}

Drawings LoadDrawings(const std::filesystem::path& folder) {
    Drawings drawings{LoadFile(folder / "tutorial.txt"), LoadFile(folder / "easy.txt"), {}};
    // Sorted, because the order of a folder's entries differs from machine to machine.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder / "shapes"), {});
    for (const auto& file : files) {
        if (file.extension() == ".txt") std::ranges::move(LoadFile(file), std::back_inserter(drawings.shapes));
    }
    return drawings;
}

}  // namespace lantern::levels
