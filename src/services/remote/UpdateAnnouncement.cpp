/*
 * Decides whether the announced version is above the running one, by comparing the two as lists of
 * numbers, and hands back the pop-up's content if it is.
 */
#include "services/remote/UpdateAnnouncement.h"

#include <vector>

#include "core/util/JsonUtils.h"
#include "core/util/Util.h"

namespace lantern {
namespace {

/// {1, 10} for "v1.10.0": without the zeros at its end, so that 1.10 is the same version. Throws without digits.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    // Whatever follows the first "-" or "+" is cut off, so "1.10.0-beta.2" counts as 1.10.
    for (const std::string_view piece : StringUtil::Split(version.substr(0, version.find_first_of("-+")), ".")) {
        numbers.push_back(Util::ExtractFigure(piece));
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::optional<FirebaseService::FirebaseUpdateInfo> ReadUpdateAnnouncement(std::string_view json,
                                                                          std::string_view ownVersion) {
    try {
        const JsonUtils::Value record = ReadJsonObject(json);
        const std::string version = JsonUtils::TextOf(record.at("upgdate_to_version"));
        // A missing number makes value() throw, which the catch turns into no announcement.
        const int canClose = StringUtil::ParseInt(JsonUtils::TextOf(record.at("can_close"))).value();
        // Vectors compare number by number: {1, 10} is above {1, 9}, though as text "1.10" sorts
        // below "1.9".
        if (VersionNumbers(version) <= VersionNumbers(ownVersion)) return std::nullopt;
        return FirebaseService::FirebaseUpdateInfo{JsonUtils::TextOf(record.at("update_text")), canClose == 1, version};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace lantern
