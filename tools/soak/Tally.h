#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace lantern {

/// How often each thing happened, by group and name. It shows where a run has been, and where it has not.
class Tally {
public:
    void Count(const std::string& group, const std::string& name) { ++_groups[group][name]; }
    /// One line for each group.
    std::string Describe() const;

private:
    std::map<std::string, std::map<std::string, std::int64_t>> _groups;
};

}  // namespace lantern
