/// Reads the `.variants` table that turns a template into a family of files.
#pragma once

#include "content/Template.h"

namespace lantern::content {

struct Variant {
    std::string name;
    Origin origin;
    Values values;
};

/// The members of the family whose template is `file` (`<family>.<type>.in`), from `<family>.variants` beside it.
std::vector<Variant> ReadFamily(const Path& file);

}  // namespace lantern::content
