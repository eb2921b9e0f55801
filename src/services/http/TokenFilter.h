#pragma once

#include <string>
#include <vector>

#include "core/util/JsonFwd.h"

namespace lantern {

/// Keeps tokens out of the log: the stored account token, and those that it has seen in a reply.
class TokenFilter {
public:
    TokenFilter();

    /// The reply as text, without the values of the members named like a token, at any depth.
    std::string HideIn(OrderedJson reply);
    std::string HideInText(std::string text) const;

private:
    void Blank(OrderedJson& value, bool isToken);

    std::vector<std::string> _tokens;
};

}  // namespace lantern
