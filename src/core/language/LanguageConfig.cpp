/*
 * Keeps the facts about each language in one table and derives the public maps from it. Column
 * picks one field of each row to build a map keyed by language, while NameOf and FromName search
 * the rows directly. The maps are filled during static initialisation, so another file's static
 * initialiser must not rely on them.
 */
#include "core/language/LanguageConfig.h"

namespace lantern {
namespace {

struct Language {
    GLanguage id;
    const char* name;
    const char* fileCode;
    const char* ownName;
};

// A new language needs a row here as well as an enumerator: without one it is absent from the
// maps, and LanguageService treats it as English. Rows are found by id, so their order need not
// follow the enum.
constexpr Language kLanguages[] = {
    {GLanguage::English, "English", "en", "English"},
    {GLanguage::Chinese, "Chinese", "cn", "简体中文"},
    {GLanguage::ChineseTraditional, "ChineseTraditional", "tc", "繁体中文"},
    {GLanguage::Japanese, "Japanese", "ja", "日本語"},
    {GLanguage::Korean, "Korean", "ko", "한국어"},
    {GLanguage::Indonesian, "Indonesian", "ind", "Bahasa Indonesia"},
    {GLanguage::Malay, "Malay", "ms", "Bahasa Melayu"},
    {GLanguage::Thai, "Thai", "th", "ภาษาไทย"},
    {GLanguage::Turkish, "Turkish", "tr", "Türkçe"},
    {GLanguage::Vietnamese, "Vietnamese", "vi", "Tiếng Việt"},
    {GLanguage::Hindi, "Hindi", "hi", "हिन्दी"},
    {GLanguage::French, "French", "fr", "Français"},
    {GLanguage::German, "German", "de", "Deutsch"},
    {GLanguage::Romansh, "Romansh", "rm", "Limba română"},
    {GLanguage::Russian, "Russian", "ru", "Русский"},
    {GLanguage::Polish, "Polish", "pl", "Polski"},
    {GLanguage::Italian, "Italian", "it", "Italiano"},
    {GLanguage::Swedish, "Swedish", "sv", "Svenska"},
    {GLanguage::Dutch, "Dutch", "nl", "Deutsch - Belgisch"},
    {GLanguage::Finnish, "Finnish", "fi", "Suomi"},
    {GLanguage::Danish, "Danish", "da", "Dansk"},
    {GLanguage::Greek, "Greek", "el", "Ελληνικά"},
    {GLanguage::Norwegian, "Norwegian", "no", "Norsk"},
    {GLanguage::Portuguese, "Portuguese", "pt", "Português"},
    {GLanguage::Spanish, "Spanish", "es", "Español"},
    {GLanguage::Arabic, "Arabic", "ar", "العربية"},
    {GLanguage::Hebrew, "Hebrew", "xibolai", "עברית"},
};

// The member pointer chooses the field, so one loop serves both maps. If an id appeared twice,
// emplace would keep the first row, the same one that NameOf finds.
std::map<GLanguage, std::string> Column(const char* Language::* column) {
    std::map<GLanguage, std::string> values;
    for (const Language& language : kLanguages) values.emplace(language.id, language.*column);
    return values;
}

}  // namespace

const std::map<GLanguage, std::string> LanguageConfig::LanguageConfigDic = Column(&Language::fileCode);
const std::map<GLanguage, std::string> LanguageConfig::LanguageNameDic = Column(&Language::ownName);
const std::set<GLanguage> LanguageConfig::RtlLanguages = {GLanguage::Arabic, GLanguage::Hebrew};

std::string LanguageConfig::NameOf(GLanguage language) {
    for (const Language& known : kLanguages) {
        if (known.id == language) return known.name;
    }
    // The enum ends at Hebrew, 26, so a stored 27 comes out as "27". FromName does not accept such
    // a number back.
    return std::to_string(static_cast<int>(language));
}

std::optional<GLanguage> LanguageConfig::FromName(std::string_view name) {
    for (const Language& known : kLanguages) {
        if (known.name == name) return known.id;
    }
    return std::nullopt;
}

}  // namespace lantern
