#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/DrovSingleton.h"
#include "core/language/GLanguage.h"
#include "core/language/GLanguageKey.h"
#include "engine/host/Signal.h"

namespace lantern {

/// The game's texts in the player's language, with English wherever a translation is missing.
class LanguageService : public DrovSingleton<LanguageService> {
public:
    /// Call `RefreshText` after changing it.
    GLanguage CurrentLanguage = GLanguage::English;
    /// Raised by `RefreshText`, for the text widgets to rebuild what they show.
    Signal<> TextRefreshed;

    /// Chooses the language (the forced one, else the player's choice, else the device's) and loads its texts.
    void Init();
    /// Loads what `CurrentLanguage` needs and has every text on the screen rebuilt.
    void RefreshText();

    /// The text with its placeholders unfilled; empty for an id that has none.
    std::string GetText(int key) const;
    std::string GetText(GLanguageKey key) const { return GetText(static_cast<int>(key)); }

    /// The language of a culture name such as "fr-CA"; English for one that matches no file code.
    static GLanguage LanguageStrToGLanguage(std::string_view languageStr);
    /// The current language's file code.
    std::string GLanguageToLanguageStr() const;
    /// The same, but "zh" for both kinds of Chinese.
    std::string AnalyticGLanguageToLanguageStr() const;

private:
    using Texts = std::vector<std::string>;

    void InitLanguage();
    void InitTextAssets();
    void RefreshTextAssets();
    void RefreshMainLanguage();
    void RefreshDefaultLanguage();

    std::map<GLanguage, Texts> _txtDic;
    Texts _defaultTxtDic;
};

}  // namespace lantern
