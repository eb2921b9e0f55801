#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Enough that reading them member by member against all the others would take many seconds, and few enough that they
/// stay well inside the 1 MiB of an answer.
constexpr int kManyMembers = 60000;

/// One JSON object of `count` members that the game does not know, `"m0": 0` on, and then `last`, members written
/// as JSON without the braces: what a hostile answer or file holds to make every lookup walk past the others.
inline std::string ManyMembers(int count, std::string_view last = {}) {
    std::string json = "{";
    for (int member = 0; member < count; ++member) json.append("\"m").append(std::to_string(member)).append("\":0,");
    if (last.empty() && count > 0) json.pop_back();
    return json.append(last).append("}");
}

}  // namespace lantern
