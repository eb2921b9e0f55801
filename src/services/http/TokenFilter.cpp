#include "services/http/TokenFilter.h"

#include "core/status/StatusUtil.h"
#include "core/util/JsonText.h"
#include "core/util/JsonUtils.h"

namespace lantern {
namespace {

constexpr const char* kHidden = "***";
/// A reply has one token or two. Without a bound, one made of nothing else could stall the frame.
constexpr std::size_t kMaxTokens = 16;

bool Mentions(std::string_view text, std::string_view word) {
    return StringUtil::ToLower(text).find(word) != std::string::npos;
}

}  // namespace

TokenFilter::TokenFilter() : _tokens{StatusUtil::AccountToken()} {}

std::string TokenFilter::HideIn(JsonUtils::Value reply) {
    Blank(reply, false);
    return HideInText(WriteJson(reply));
}

std::string TokenFilter::HideInText(std::string text) const {
    for (const std::string& token : _tokens) {
        if (!token.empty()) text = StringUtil::Replace(text, token, kHidden);
    }
    return text;
}

void TokenFilter::Blank(JsonUtils::Value& value, bool isToken) {
    if (value.is_structured()) {
        for (const auto& member : value.items()) Blank(member.value(), isToken || Mentions(member.key(), "token"));
        return;
    }
    // A text may itself be JSON with a token in it.
    const std::string text = JsonUtils::TextOf(value);
    if (!isToken && !Mentions(text, "token\"")) return;
    if (_tokens.size() < kMaxTokens) _tokens.push_back(text);
    value = kHidden;
}

}  // namespace lantern
