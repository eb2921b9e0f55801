/*
 * Turns the text of a settings file into a `Settings`, or throws a `SettingsError`. `LoadForUser`
 * picks the path, `Load` reads it and puts the path before a complaint, and `Parse` starts from
 * the defaults and overwrites one field for each member of the object. `CheckSettingForms` runs
 * after the last member, so it sees the defaults of absent keys as well.
 */
#include "core/config/Settings.h"

#include <system_error>

#include <fmt/core.h>
#include <glib.h>

#include "core/config/SettingForms.h"
#include "core/language/LanguageConfig.h"
#include "core/util/FileUtil.h"
#include "core/util/Json.h"
#include "core/util/JsonText.h"

namespace lantern {
namespace {

using json = OrderedJson;

/// A few dozen keys with short values; more is no settings file.
constexpr std::size_t kLargestFile = std::size_t{1} << 20;

void Require(bool holds, const std::string& key, const char* expected) {
    if (!holds) throw SettingsError(fmt::format("the setting \"{}\" must be {}", key, expected));
}

template <class T>
T Convert(const std::string& key, const json& value) {
    if constexpr (std::is_same_v<T, bool>) {
        Require(value.is_boolean(), key, "true or false");
    } else if constexpr (std::is_same_v<T, int>) {
        // `get<int>` narrows without a check, so the comparison with the double catches what an
        // int cannot hold: 3000000000 wraps to -1294967296 and is refused. 3.0 is refused too, as
        // a floating-point number.
        Require(value.is_number_integer() && value.get<double>() == value.get<int>(), key, "a whole number");
    } else if constexpr (std::is_same_v<T, double>) {
        Require(value.is_number(), key, "a number");
    } else {
        Require(value.is_string(), key, "a text");
    }
    return value.get<T>();
}

template <>
GLanguage Convert(const std::string& key, const json& value) {
    // The text check comes first, so a number here is told as a wrong type and not as an unknown
    // language.
    const auto language = LanguageConfig::FromName(Convert<std::string>(key, value));
    Require(language.has_value(), key, "the name of a language, such as \"French\"");
    return *language;
}

void Assign(Settings& settings, const std::string& key, const json& value) {
// Makes one comparison per entry of `LANTERN_SETTINGS`, so a new entry is read without further
// code here. A key that matches none reaches the throw.
#define LANTERN_ASSIGN_SETTING(Type, name, initial) \
    if (key == #name) {                             \
        settings.name = Convert<Type>(key, value);  \
        return;                                     \
    }
    LANTERN_SETTINGS(LANTERN_ASSIGN_SETTING)
#undef LANTERN_ASSIGN_SETTING
    throw SettingsError(fmt::format("there is no setting \"{}\"", key));
}

json ParseObject(std::string_view text) {
    try {
        return ReadJsonObject(text);
    } catch (const std::invalid_argument& error) {
        throw SettingsError(error.what());
    }
}

}  // namespace

Settings Settings::Parse(std::string_view text) {
    const json document = ParseObject(text);
    Settings settings;
    for (const auto& member : document.items()) Assign(settings, member.key(), member.value());
    CheckSettingForms(settings);
    return settings;
}

Settings Settings::Load(const std::string& path) {
    try {
        return Parse(FileUtil::Read(path, kLargestFile));
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", path, error.what()));
    } catch (const std::system_error& error) {
        throw SettingsError(error.what());
    }
}

Settings Settings::LoadForUser() {
    const std::string path = std::string(g_get_user_config_dir()) + "/lantern-tiles/settings.json";
    return FileUtil::Exists(path) ? Load(path) : Settings{};
}

}  // namespace lantern
