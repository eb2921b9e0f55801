/// A temporary folder in which other programs are run. It is removed with the object.
#pragma once

#include "content/Files.h"

namespace lantern::content {

/// A program and its arguments. No shell ever reads them.
using Command = std::vector<std::string>;

class Workshop {
public:
    Workshop();
    ~Workshop();
    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    Path File(std::string_view name) const { return _folder / name; }

    /// Runs `command` in the folder and returns what it printed. Throws when it is missing or fails.
    std::string Run(Command command) const;

private:
    Path _folder;
};

}  // namespace lantern::content
