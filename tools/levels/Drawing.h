#pragma once

// Reads the hand-drawn shapes. docs/levels.md explains the marks.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "board/rules/TilePos.h"

namespace lantern::levels {

struct Drawing {
    struct Mark {
        TilePos pos;
        /// How high the shape wants to rise here, 1 to 3; 0 for an ornament, which may be trimmed away.
        int relief = 0;
    };

    std::string name;
    /// Meant to be recognised, so it need not be symmetric.
    bool isFigure = false;
    std::vector<Mark> marks;

    std::vector<TilePos> Positions() const;
};

/// Throws std::runtime_error, naming the drawing, for a stray mark, an overlap or a lopsided drawing.
std::vector<Drawing> ReadDrawings(std::istream& text);

/// The contents of the level folder.
struct Drawings {
    std::vector<Drawing> tutorial;
    std::vector<Drawing> easy;
    std::vector<Drawing> shapes;
};

Drawings LoadDrawings(const std::filesystem::path& folder);

}  // namespace lantern::levels
