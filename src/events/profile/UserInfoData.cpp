/*
 * Converts the profile record from JSON and into an event dictionary. One list of names and fields
 * drives both directions, so reading and reporting cannot drift apart.
 */
#include "events/profile/UserInfoData.h"

#include "core/util/Json.h"
#include "engine/host/Logger.h"

namespace lantern {
namespace {

using Json = OrderedJson;

// A field left out here is neither restored nor reported, and a changed name loses the value saved
// under the old one. The order here is the order of ToEventDic.
void ForEachField(auto& record, const auto& visit) {
    visit("max_lv", record.max_lv);
    visit("lt_lv_count", record.lt_lv_count);
    visit("last_open_time", record.last_open_time);
    visit("continuous_login_days", record.continuous_login_days);
    visit("max_continuous_login_days", record.max_continuous_login_days);
    visit("lt_login_days", record.lt_login_days);
    visit("if_cheat_on", record.if_cheat_on);
    visit("first_login_version", record.first_login_version);
    visit("mah_chosen", record.mah_chosen);
    visit("bg_chosen", record.bg_chosen);
    visit("adjust_adgroup", record.adjust_adgroup);
    visit("adjust_campaign", record.adjust_campaign);
    visit("adjust_creative", record.adjust_creative);
    visit("adjust_network", record.adjust_network);
}

void Read(const Json& member, int& field) {
    // A stored text "7" or a fraction 7.5 leaves the number at its default.
    if (member.is_number_integer()) member.get_to(field);
}
void Read(const Json& member, bool& field) {
    if (member.is_boolean()) member.get_to(field);
}
void Read(const Json& member, std::string& field) {
    if (member.is_string()) member.get_to(field);
}

}  // namespace

UserInfoData UserInfoData::FromJson(std::string_view json) {
    UserInfoData record;
    try {
        const Json object = ReadJsonObject(json);
        // An absent member comes as null, which none of the Read overloads accepts.
        ForEachField(record, [&](const char* name, auto& field) { Read(object.value(name, Json()), field); });
    } catch (const std::invalid_argument& error) {
        Logger::Warning("The stored profile is unreadable and starts anew: {}", error.what());
    }
    return record;
}

EventDic UserInfoData::ToEventDic() const {
    EventDic fields;
    ForEachField(*this, [&](const char* name, const auto& field) { fields.Set(name, field); });
    return fields;
}

}  // namespace lantern
