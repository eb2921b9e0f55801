/*
 * Looks members up for the reply records and converts them. The `Read` overloads and `Nested` go
 * through `Find`, which returns null for an absent member so that the caller can leave its field
 * alone. A field is assigned only after its check, so a refused member leaves the old value in
 * place.
 */
#include "services/http/Reply.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/util/JsonUtils.h"

namespace lantern {
namespace {

/// Never quotes the value, which may be a token.
[[noreturn]] void RefuseMember(std::string_view name, const char* expected) {
    throw std::invalid_argument(fmt::format("\"{}\" is not {}", name, expected));
}

}  // namespace

void ReplyReader::Read(std::string_view name, int& field) const {
    const JsonUtils::Value* member = Find(name);
    if (!member) return;
    const auto number = StringUtil::ParseInt(JsonUtils::TextOf(*member));
    if (!number) RefuseMember(name, "a whole number");
    field = *number;
}

void ReplyReader::Read(std::string_view name, std::string& field) const {
    const JsonUtils::Value* member = Find(name);
    if (!member) return;
    if (!member->is_primitive()) RefuseMember(name, "a text");
    field = JsonUtils::TextOf(*member);
}

std::optional<ReplyReader> ReplyReader::Nested(std::string_view name) const {
    const JsonUtils::Value* member = Find(name);
    if (!member) return std::nullopt;
    if (!member->is_object()) RefuseMember(name, "an object");
    return ReplyReader(*member);
}

const JsonUtils::Value* ReplyReader::Find(std::string_view name) const {
    // Null members are passed over during the search, not after it: with {"Ret": null, "ret": 5},
    // asking for "RET" finds 5. Among several matches the first one wins.
    const std::string wanted = StringUtil::ToLower(name);
    for (auto member = _object->begin(); member != _object->end(); ++member) {
        if (!member->is_null() && StringUtil::ToLower(member.key()) == wanted) return &*member;
    }
    return nullptr;
}

}  // namespace lantern
