#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// Enough that reading them member by member against all the others would take many seconds, and few enough that they
/// stay well inside the 1 MiB of an answer.
constexpr int kManyMembers = 60000;

/// "m0" on, as short as names go, so that 100,000 members fit in an answer.
inline std::string MemberName(int index) {
    constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string digits;
    do digits.insert(digits.begin(), kDigits[index % 36]);
    while ((index /= 36) > 0);
    return "m" + digits;
}

/// One JSON object of `count` members that the game does not know, and then `last`, members written as JSON without
/// the braces: what a hostile answer or file holds to make every lookup walk past the others.
inline std::string ManyMembers(int count, std::string_view last = {}) {
    std::string json = "{";
    for (int member = 0; member < count; ++member) json.append("\"").append(MemberName(member)).append("\":0,");
    if (last.empty() && count > 0) json.pop_back();
    return json.append(last).append("}");
}

}  // namespace lantern
