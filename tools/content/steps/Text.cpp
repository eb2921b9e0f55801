/*
 * Checks the language texts and the data tables and writes both as lines that end in CRLF. A
 * language's texts are sorted into the order of the key ids, so that the place of a line tells its
 * key. English is read first, because the placeholders of every language are compared with it.
 * Tables keep their rows as they are and are only checked for their number of cells.
 */
#include <algorithm>

#include <fmt/format.h>

#include "content/Steps.h"
#include "core/language/GLanguageKey.h"

namespace lantern::content {
namespace {

/// One language's texts, indexed by key id. A text that the source does not give is empty.
using Texts = std::vector<Line>;

/// Reserved ids keep the ones after them in place and have no text.
bool IsReserved(size_t id) {
    return kLanguageKeyNames[id].starts_with("reserved_");
}

void AddText(Texts& texts, const Line& line) {
    const std::string_view source = line.text;
    // Only the first equals sign divides, so "sum = a = b" gives the key "sum" the text "a = b".
    const size_t equals = source.find('=');
    if (equals == source.npos) throw ContentError(line.origin, "expected \"key = text\"");
    const std::string_view name = Trim(source.substr(0, equals));
    const auto key = FindLanguageKey(name);
    if (!key) throw ContentError(line.origin, fmt::format("unknown key \"{}\"", name));
    Line& text = texts[static_cast<size_t>(*key)];
    // An empty text counts as not given, so "key =" does not stand in the way of a later line for
    // the same key.
    if (!text.text.empty()) throw ContentError(line.origin, fmt::format("\"{}\" is given twice", name));
    text = {line.origin, std::string(Trim(source.substr(equals + 1)))};
}

Texts ReadTexts(const Path& file) {
    Texts texts(kLanguageKeyCount);
    for (const Line& line : ReadLines(file)) AddText(texts, line);
    // Gathered first, so that one error names all the missing keys.
    std::vector<std::string_view> missing;
    for (size_t id = 0; id < texts.size(); ++id) {
        if (texts[id].text.empty() && !IsReserved(id)) missing.push_back(kLanguageKeyNames[id]);
    }
    if (!missing.empty()) throw ContentError({file}, fmt::format("no text for {}", fmt::join(missing, ", ")));
    return texts;
}

/// Every "{n}" of `text`, sorted because a translation may order them freely. A stray brace is an entry of its own.
std::vector<std::string_view> Placeholders(std::string_view text) {
    std::vector<std::string_view> found;
    // Steps past each find by its length: "{0} of {1}" gives "{0}" and "{1}", while a lone brace
    // gives one character. The entries are views into `text` and must not outlive it.
    for (size_t at = 0; (at = text.find_first_of("{}", at)) != text.npos; at += found.back().size()) {
        const size_t close = text.find('}', at);
        found.push_back(text.substr(at, close == text.npos ? 1 : close - at + 1));
    }
    // Repeats are kept, so a text that uses "{0}" twice does not match one that uses it once.
    std::ranges::sort(found);
    return found;
}

// Both lists hold one entry for each key id, so an index means the same key in both.
void CheckPlaceholders(const Texts& texts, const Texts& english) {
    for (size_t id = 0; id < texts.size(); ++id) {
        if (Placeholders(texts[id].text) == Placeholders(english[id].text)) continue;
        throw ContentError(texts[id].origin, fmt::format("placeholders differ from English \"{}\"", english[id].text));
    }
}

std::string JoinLines(const std::vector<Line>& lines) {
    std::string bytes;
    // An empty text still gets its line, which is how reserved ids keep the later ones in place.
    for (const Line& line : lines) bytes += line.text + "\r\n";
    return bytes;
}

// English passes through here as well and is then compared with itself. "de.txt" becomes
// "Template/LanguageTemplate_de.txt".
void AddLanguage(Build& build, const Path& source, const Texts& english) {
    const Texts texts = ReadTexts(source);
    CheckPlaceholders(texts, english);
    build.AddFile("Template/LanguageTemplate_" + source.filename().string(), {source}, JoinLines(texts));
}

/// The game skips a short row with no more than a log line, so it is caught here.
void CheckColumns(const std::vector<Line>& rows) {
    for (const Line& row : rows) {
        // The first row sets the width, and longer rows are refused like shorter ones.
        const size_t expected = Split(rows.front().text, '|').size();
        const size_t cells = Split(row.text, '|').size();
        if (cells != expected) throw ContentError(row.origin, fmt::format("has {} cells, not {}", cells, expected));
    }
}

void AddTable(Build& build, const Path& source) {
    const std::vector<Line> rows = ReadLines(source);
    CheckColumns(rows);
    // "ShopConfig.txt" goes to the folder "Config" and "Shop.txt" to "Template".
    const Path folder = source.stem().string().ends_with("Config") ? "Config" : "Template";
    build.AddFile(folder / source.filename(), {source}, JoinLines(rows));
}

}  // namespace

void BuildLanguages(Build& build) {
    const Path folder = build.Where().content / "text";
    const std::vector<Path> sources = ListFiles(folder);
    if (sources.empty()) return;
    // Outside any attempt, because without English there is nothing to compare the others with.
    const Texts english = ReadTexts(folder / "en.txt");
    for (const Path& source : sources) {
        build.Attempt([&] { AddLanguage(build, source, english); });
    }
}

void BuildTables(Build& build) {
    for (const Path& source : ListFiles(build.Where().content / "tables")) {
        build.Attempt([&] { AddTable(build, source); });
    }
}

}  // namespace lantern::content
