#pragma once

namespace lantern {

/// The supported languages. The player's choice is saved by number: add new ones at the end.
enum class GLanguage {
    English,
    Chinese,
    ChineseTraditional,
    Japanese,
    Korean,
    Indonesian,
    Malay,
    Thai,
    Turkish,
    Vietnamese,
    Hindi,
    French,
    German,
    Romansh,
    Russian,
    Polish,
    Italian,
    Swedish,
    Dutch,
    Finnish,
    Danish,
    Greek,
    Norwegian,
    Portuguese,
    Spanish,
    Arabic,
    Hebrew,
};

}  // namespace lantern
