/*
 * Resolves keys, formats and arguments into the words to show. Keys are looked up at each
 * Resolve(), not when the data is made, so the same data gives a new text after a change of
 * language.
 */
#include "ui/widgets/TextData.h"

#include <stdexcept>

#include "core/language/LanguageService.h"
#include "engine/host/Logger.h"

namespace lantern {

namespace {

std::string Fill(const std::string& format, const std::vector<TextArg>& arguments) {
    std::vector<FormatArg> resolved;
    resolved.reserve(arguments.size());
    // An argument that is a key becomes its text first, so translated words can stand inside a
    // translated format.
    for (const TextArg& argument : arguments) resolved.push_back(argument.Resolve());
    try {
        return format.empty() ? format : StringUtil::FormatList(format, resolved);
    } catch (const std::invalid_argument& error) {
        Logger::Fault(fmt::format("the text \"{}\" cannot be filled: {}", format, error.what()));
        return format;
    }
}

}  // namespace

FormatArg TextArg::Resolve() const {
    const auto* key = std::get_if<GLanguageKey>(&_value);
    return key ? FormatArg(LanguageService::Instance().GetText(*key)) : std::get<FormatArg>(_value);
}

std::string TextArg::ToString() const {
    // Goes through the formatter so that a lone number is written as "{0}" would write it in a
    // format.
    return StringUtil::Format("{0}", Resolve());
}

std::optional<std::string> TextData::Resolve() const {
    // The order decides: a key alone comes first, even before a format. A format follows, then
    // Text, then the first argument; further arguments are ignored without a format.
    if (GLanguageKey && Text.empty() && ArgArray.empty()) return LanguageService::Instance().GetText(*GLanguageKey);
    if (TextFormat) return Fill(TextFormat->ToString(), Text.empty() ? ArgArray : std::vector<TextArg>{Text});
    if (!Text.empty()) return Text;
    if (!ArgArray.empty()) return ArgArray.front().ToString();
    return std::nullopt;
}

bool ParseValue(std::string_view text, GLanguageKey& value) {
    const auto key = FindLanguageKey(text);
    // An unknown name leaves `value` as it was.
    if (key) value = *key;
    return key.has_value();
}

}  // namespace lantern
