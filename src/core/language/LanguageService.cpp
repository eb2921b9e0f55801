/*
 * Decides which language is in use and serves its texts by line number. Init picks the language,
 * then RefreshTextAssets loads that language's lines, the English ones as a fallback if another
 * language is set, and the matching font tag. Loaded languages stay in _txtDic, so switching back
 * to one reads no file. GetText only looks in what has been loaded, so a changed CurrentLanguage
 * shows English until the next refresh.
 */
#include "core/language/LanguageService.h"

#include <algorithm>

#include "core/config/TestManager.h"
#include "core/language/LanguageConfig.h"
#include "core/status/StatusUtil.h"
#include "core/util/StringUtil.h"
#include "engine/host/Device.h"
#include "engine/resources/Resources.h"
#include "engine/text/Fonts.h"

namespace lantern {
namespace {

std::string ResourceOf(GLanguage language) {
    return "Template/LanguageTemplate_" + LanguageConfig::LanguageConfigDic.at(language);
}

/// A stored number can be that of no language.
GLanguage KnownOrEnglish(GLanguage language) {
    // Guards the calls to at() on the file codes, which would throw for a number outside the
    // table.
    return LanguageConfig::LanguageConfigDic.contains(language) ? language : GLanguage::English;
}

/// Chinese, Japanese and Korean draw some shared characters differently.
const char* FontTagOf(GLanguage language) {
    switch (language) {
        case GLanguage::Chinese: return "zh-CN";
        case GLanguage::ChineseTraditional: return "zh-TW";
        case GLanguage::Japanese: return "ja";
        case GLanguage::Korean: return "ko";
        default: return "en";
    }
}

std::vector<std::string> LinesOf(const std::optional<std::string>& text) {
    if (!text) return {};
    const auto lines = StringUtil::Split(*text, "\r\n");
    return {lines.begin(), lines.end()};
}

// Returns a view into the stored line, valid only while that vector is unchanged. Negative ids and
// ids past the end give an empty view.
std::string_view LineAt(const std::vector<std::string>& lines, int id) {
    return id >= 0 && id < std::ssize(lines) ? lines[id] : std::string_view();
}

}  // namespace

void LanguageService::Init() {
    InitLanguage();
    InitTextAssets();
}

void LanguageService::InitLanguage() {
    if (TestManager::Instance().useTestConfig) {
        // The test setting comes first, so it wins even over a saved choice.
        CurrentLanguage = TestManager::Instance().language;
    } else if (StatusUtil::CurrentLanguage() >= 0) {
        // A negative saved number means that no choice was made; 0 is a real one, English.
        CurrentLanguage = static_cast<GLanguage>(StatusUtil::CurrentLanguage());
    } else {
        CurrentLanguage = LanguageStrToGLanguage(Device::Current().locale);
    }
}

void LanguageService::InitTextAssets() {
    _txtDic.clear();
    _defaultTxtDic.clear();
    RefreshTextAssets();
}

void LanguageService::RefreshText() {
    RefreshTextAssets();
    TextRefreshed.Emit();
}

void LanguageService::RefreshTextAssets() {
    RefreshMainLanguage();
    // When English is current, the main table already holds it. A failed load leaves the fallback
    // empty, so the next refresh tries again.
    if (CurrentLanguage != GLanguage::English && _defaultTxtDic.empty()) RefreshDefaultLanguage();
    Fonts::SetLanguage(FontTagOf(CurrentLanguage));
}

void LanguageService::RefreshMainLanguage() {
    const GLanguage language = KnownOrEnglish(CurrentLanguage);
    if (_txtDic.contains(language)) return;
    const std::string path = ResourceOf(language);
    const auto text = Resources::LoadText(path);
    Logger::Info("path = [{0}] .. mainAsset is null = [{1}]", path, text ? "False" : "True");
    if (text) {
        // Stored only on success: a missing file leaves no entry, so GetText falls back and a
        // later refresh retries.
        _txtDic[language] = LinesOf(text);
    } else {
        Logger::Error("Main Language Load Error, language type = [{0}], detail = [{1}]",
                      LanguageConfig::NameOf(CurrentLanguage), path + " is missing");
    }
}

void LanguageService::RefreshDefaultLanguage() {
    _defaultTxtDic = LinesOf(Resources::LoadText(ResourceOf(GLanguage::English)));
}

std::string LanguageService::GetText(int key) const {
    const auto table = _txtDic.find(CurrentLanguage);
    // The search uses the raw CurrentLanguage, so an unknown number finds no table and gets the
    // English fallback.
    const std::string_view own = table == _txtDic.end() ? std::string_view() : LineAt(table->second, key);
    return StringUtil::DealEscapeSequence(own.empty() ? LineAt(_defaultTxtDic, key) : own);
}

GLanguage LanguageService::LanguageStrToGLanguage(std::string_view languageStr) {
    const std::string culture = StringUtil::ToLower(languageStr);
    const auto pieces = StringUtil::Split(culture, "-");
    if (pieces[0] == "zh") {
        // Chinese is settled before the loop because its file codes, "cn" and "tc", never equal
        // "zh". "zh-Hans-HK" is simplified through its script piece, "zh-TW" traditional.
        const bool simplified = culture == "zh-cn" || culture == "zh-sg" || std::ranges::count(pieces, "hans") > 0;
        return simplified ? GLanguage::Chinese : GLanguage::ChineseTraditional;
    }
    for (const auto& [language, code] : LanguageConfig::LanguageConfigDic) {
        // Only the first piece counts, so "pt-BR" gives Portuguese.
        if (code == pieces[0]) return language;
    }
    return GLanguage::English;
}

std::string LanguageService::GLanguageToLanguageStr() const {
    return LanguageConfig::LanguageConfigDic.at(KnownOrEnglish(CurrentLanguage));
}

std::string LanguageService::AnalyticGLanguageToLanguageStr() const {
    const bool chinese = CurrentLanguage == GLanguage::Chinese || CurrentLanguage == GLanguage::ChineseTraditional;
    return chinese ? "zh" : GLanguageToLanguageStr();
}

}  // namespace lantern
