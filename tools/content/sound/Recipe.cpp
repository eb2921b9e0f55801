/*
 * Reads sound recipes line by line. A `[name]` line opens a recipe, and Apply carries out the
 * other lines, as Statements, on the recipe opened last; order therefore matters, and `use` finds
 * just what stands above it. ReadRecipes drops the names that start with '_' and checks the
 * remaining recipes after the whole file is read.
 */
#include "content/sound/Recipe.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

namespace lantern::content {
namespace {

/// General MIDI programs, counted from 0.
const std::map<std::string, int> kInstruments = {
    {"celesta", 8},   {"glockenspiel", 9}, {"vibraphone", 11}, {"marimba", 12}, {"bells", 14},
    {"dulcimer", 15}, {"pizzicato", 45},   {"harp", 46},       {"flute", 73},   {"shakuhachi", 77},
    {"koto", 107},    {"kalimba", 108},    {"woodblock", 115}, {"taiko", 116},
};

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    // Split returns an empty piece between two adjacent spaces; dropping those lets arguments be
    // lined up freely.
    std::erase(words, "");
    return words;
}

/// One line of a recipe: a keyword and its arguments.
class Statement {
public:
    explicit Statement(const Line& line) : _origin(line.origin), _words(Words(line.text)) {}

    // Index 0 is the keyword, so arguments start at 1. The reference lasts as long as the
    // Statement.
    const std::string& Word(size_t index) const {
        if (index >= _words.size()) Fail("needs more arguments");
        return _words[index];
    }
    double Number(size_t index) const {
        const std::string& word = Word(index);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up: "12s" stops at the "s" and fails.
        if (error != std::errc() || end != word.data() + word.size()) Fail(word + " is not a number");
        return value;
    }
    std::vector<std::string> From(size_t index) const {
        // The min turns an index past the end into an empty list.
        return {_words.begin() + static_cast<ptrdiff_t>(std::min(index, _words.size())), _words.end()};
    }
    const Origin& Where() const { return _origin; }
    [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(_origin, problem); }

private:
    Origin _origin;
    std::vector<std::string> _words;
};

void StartScore(Recipe& recipe, const Statement& line) {
    // The header of an ABC tune. The unit note is a sixteenth, so at a tempo of 120 quarters a
    // minute it lasts 0.125 seconds.
    recipe.score = fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n", line.Number(1));
}

void AddVoice(Recipe& recipe, const Statement& line) {
    if (recipe.score.empty()) line.Fail("a tempo must come before the notes");
    const auto instrument = kInstruments.find(line.Word(1));
    if (instrument == kInstruments.end()) line.Fail("there is no instrument " + line.Word(1));
    // Voices are numbered from 1. The level goes in three times because `MIDI beat` sets first,
    // strong and other notes apart, and equal values leave no accent.
    recipe.score += fmt::format("V:{0}\n%%MIDI program {1}\n%%MIDI beat {2} {2} {2} 1\n{3}\n", ++recipe.voices,
                                instrument->second, line.Number(2), fmt::join(line.From(3), " "));
}

void AddPart(Recipe& recipe, const Statement& line, const std::vector<Recipe>& known) {
    const auto part = std::ranges::find(known, line.Word(1), &Recipe::name);
    // The recipe being read is itself the last of `known`. Using itself would append to the very
    // list that the loop below walks, so that is refused.
    if (part == known.end() || &*part == &recipe) line.Fail("no recipe above is named " + line.Word(1));
    const Effects further = line.From(2);
    // Works on copies, so the recipe named keeps its layers as they were. Layers "p" and "q" used
    // with "r" add "p r" and "q r"; score and finish are not taken over.
    for (Effects layer : part->layers) {
        layer.insert(layer.end(), further.begin(), further.end());
        recipe.layers.push_back(std::move(layer));
    }
}

void Apply(const Statement& line, std::vector<Recipe>& recipes) {
    if (recipes.empty()) line.Fail("a [name] must come first");
    Recipe& recipe = recipes.back();
    const std::string& keyword = line.Word(0);
    if (keyword == "length" || keyword == "loop") {
        recipe.seconds = line.Number(1);
        recipe.loops = keyword == "loop";
    } else if (keyword == "level") {
        recipe.level = line.Number(1);
    } else if (keyword == "score") {
        // filename() drops any folder, so the score is read from beside the recipe file.
        recipe.score = ReadFile(line.Where().file.parent_path() / Path(line.Word(1)).filename());
    } else if (keyword == "tempo") {
        StartScore(recipe, line);
    } else if (keyword == "play") {
        AddVoice(recipe, line);
    } else if (keyword == "synth") {
        // Keeps the word "synth" as the first of the layer, whereas `finish` below leaves its
        // keyword out.
        recipe.layers.push_back(line.From(0));
    } else if (keyword == "use") {
        AddPart(recipe, line, recipes);
    } else if (keyword == "finish") {
        recipe.finish = line.From(1);
    } else {
        line.Fail("there is no keyword " + keyword);
    }
}

void CheckComplete(const Recipe& recipe) {
    if (recipe.seconds <= 0) throw ContentError(recipe.origin, "needs a length or a loop");
    if (recipe.score.empty() && recipe.layers.empty()) throw ContentError(recipe.origin, "has nothing to play");
}

}  // namespace

std::string Recipe::Fingerprint() const {
    // Name and origin are left out, so renaming or moving a recipe keeps its fingerprint. Layers
    // go on lines of their own, so the same words divided differently among layers give another
    // one.
    std::string settings = fmt::format("{} {} {} {}", seconds, loops, level, fmt::join(finish, " "));
    for (const Effects& layer : layers) settings += fmt::format("\n{}", fmt::join(layer, " "));
    return Hash({score, settings});
}

std::vector<Recipe> ReadRecipes(const Path& file) {
    std::vector<Recipe> recipes;
    for (const Line& line : ReadLines(file)) {
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            Recipe& recipe = recipes.emplace_back();
            recipe.name = line.text.substr(1, line.text.size() - 2);
            recipe.origin = line.origin;
        } else {
            Apply(Statement(line), recipes);
        }
    }
    // Comes before the check, so a recipe kept just for `use` needs no length.
    std::erase_if(recipes, [](const Recipe& recipe) { return recipe.name.starts_with('_'); });
    std::ranges::for_each(recipes, CheckComplete);
    return recipes;
}

}  // namespace lantern::content
