#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/language/GLanguage.h"

namespace lantern {

/// What is known of each supported language before its texts are loaded.
struct LanguageConfig {
    /// The code that names the language's file.
    static const std::map<GLanguage, std::string> LanguageConfigDic;
    /// The language's own name, as the language list shows it.
    static const std::map<GLanguage, std::string> LanguageNameDic;
    static const std::set<GLanguage> RtlLanguages;

    /// The enumerator's name ("French"), or the number of a value that is no language.
    static std::string NameOf(GLanguage language);
    static std::optional<GLanguage> FromName(std::string_view name);
};

}  // namespace lantern
