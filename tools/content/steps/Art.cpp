/*
 * Draws the SVG sources of the art folder as PNG sprites, then makes a texel file of each picture
 * and one JSON index of all sprites and aliases. The work goes in two rounds: drawing only queues
 * jobs and collects names, and once those jobs have run, the index and the texel files are made
 * from the notes and pictures they left. Aliases come last, because each copies the finished
 * record of its target.
 */
#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/Family.h"
#include "content/Picture.h"
#include "content/Sprite.h"
#include "content/Steps.h"

namespace lantern::content {
namespace {

/// Change it when the same SVG should give a different picture or record.
constexpr std::string_view kRecipe = "sprite 1";
// Goes into the hash of the texel files alone, so a change here does not draw the pictures again.
constexpr std::string_view kTexelRecipe = "texels 2";

/// "atlas/sprite" for a name met in the folder of `atlas`.
std::string FullName(const std::string& atlas, const std::string& name, const Origin& origin) {
    // In the folder "ui", "coin" becomes "ui/coin", while "shop/coin" stays as it is. A source
    // directly in the art folder has an empty atlas and gives "/coin", which is refused below, as
    // is a name from a nested folder, with its three parts.
    const std::string full = name.find('/') == name.npos ? atlas + "/" + name : name;
    const std::vector<std::string> halves = Split(full, '/');
    const bool hasCapital = std::ranges::any_of(full, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
    if (halves.size() != 2 || halves[0].empty() || halves[1].empty() || hasCapital) {
        throw ContentError(origin, fmt::format("\"{}\" is not a lower-case atlas/sprite", full));
    }
    return full;
}

// Each round hashes the result so far together with the next file, so the order of the files
// counts and their names do not.
std::string HashOfFiles(const std::vector<Path>& files) {
    std::string hash;
    for (const Path& file : files) hash = Hash({hash, ReadFile(file)});
    return hash;
}

// One pass over the art folder. The names and aliases it gathers from the sources are what the
// later stages of `Run` work through.
class ArtStep {
public:
    // Hashes the fonts in the output folder at once, so they must have been written before this
    // object is made.
    explicit ArtStep(Build& build)
        : _build(build), _art(build.Where().content / "art"), _fontsHash(HashOfFonts(build.Where().output / "fonts")) {}

    void Run() {
        for (const Path& file : ListFiles(_art)) _build.Attempt([&] { AddSource(file); });
        // Everything below reads the notes and PNG files that these jobs leave, so it cannot move
        // above this line.
        _build.RunJobs();
        for (const std::string& name : _sprites) IndexSprite(name);
        for (const std::string& name : _sprites) _build.Attempt([&] { AddTexelFile(name); });
        for (const auto& alias : _aliases) _build.Attempt([&] { IndexAlias(alias.first, alias.second); });
        _build.AddFile("atlases/index.json", {_art}, _index.dump());
    }

private:
    static std::string HashOfFonts(const Path& folder) { return HashOfFiles(ListFiles(folder)); }

    void AddSource(const Path& file) {
        const std::string atlas = file.lexically_relative(_art).parent_path();
        // Folders with a leading underscore make no sprites of their own; "_parts" is handed to
        // each expansion instead.
        if (atlas.starts_with('_')) return;
        if (file.extension() == ".svg") {
            // A plain SVG counts as a variant named after its file, with no values to fill in.
            AddSprite(atlas, file, {file.stem(), {file}, {}});
        } else if (file.string().ends_with(".svg.in")) {
            // Each variant is an attempt of its own, apart from its siblings.
            for (const Variant& variant : ReadFamily(file)) _build.Attempt([&] { AddSprite(atlas, file, variant); });
        } else if (file.filename() == "aliases.txt") {
            for (const Line& line : ReadLines(file)) _build.Attempt([&] { AddAlias(atlas, line); });
        }
    }

    void AddSprite(const std::string& atlas, const Path& source, const Variant& variant) {
        const std::string name = FullName(atlas, variant.name, variant.origin);
        const Path& flags = _build.Where().flags;
        Expansion svg(source, variant.values, _art / "_parts");
        const bool hasText = svg.Text().find("<text") != std::string::npos;
        // Covers the text after expansion, so a changed value counts as much as a changed source.
        // The fonts count only where there is text to draw; otherwise a new font would change the
        // hash of every sprite.
        std::string hash = Hash({kRecipe, svg.Text(), hasText ? _fontsHash : "",
                                 HashOfFiles(FlagFiles(svg.Text(), flags, variant.origin))});
        // The job runs after this call has returned, so it owns its SVG and a copy of the flags
        // path. The hash had to be taken before the SVG is moved away.
        _build.Add({fmt::format("atlases/{}.png", name), variant.origin, std::move(hash),
                    [svg = std::move(svg), flags](const Path& file) { return DrawSprite(svg, flags, file); }});
        // Reached only when nothing above has thrown, so a refused sprite is not looked for later.
        _sprites.push_back(name);
    }

    void AddAlias(const std::string& atlas, const Line& line) {
        const std::vector<std::string> sides = Split(line.text, '=');
        if (sides.size() != 2) throw ContentError(line.origin, "expected \"name = atlas/sprite\"");
        const std::string name = FullName(atlas, sides[0], line.origin);
        // The first alias of a name is kept and the second is reported. The line's origin is
        // stored with the target, for errors that only show once all sprites are known.
        if (!_aliases.emplace(name, Line{line.origin, FullName(atlas, sides[1], line.origin)}).second) {
            throw ContentError(line.origin, name + " is already an alias");
        }
    }

    // Finds "ui/coin" at `_index["ui"]["coin"]`. Asking for a record creates it, so ask only for
    // names that belong in the index.
    nlohmann::json& Record(const std::string& name) {
        const std::vector<std::string> halves = Split(name, '/');
        return _index[halves[0]][halves[1]];
    }

    void IndexSprite(const std::string& name) {
        const auto note = _build.Note(fmt::format("atlases/{}.png", name));
        // A sprite without a note has no usable picture and stays out of the index.
        if (!note) return;
        nlohmann::json& record = Record(name) = nlohmann::json::parse(*note);
        record["file"] = name + ".texels";
    }

    /// The PNG is for people and for the desktop; this is what the game loads.
    void AddTexelFile(const std::string& name) {
        const std::string picture = fmt::format("atlases/{}.png", name);
        if (!_build.Note(picture)) return;
        const Path png = _build.Where().output / picture;
        // The hash is of the PNG's bytes, so a sprite drawn anew with the same result keeps its
        // texel file's hash.
        _build.Add({fmt::format("atlases/{}.texels", name),
                    {png},
                    Hash({kTexelRecipe, ReadFile(png)}),
                    [png](const Path& file) {
                        WriteFile(file, Picture::FromPng(png).ToTexelFile());
                        return std::string();
                    }});
    }

    void IndexAlias(const std::string& name, const Line& alias) {
        if (std::ranges::count(_sprites, name) > 0) throw ContentError(alias.origin, name + " is already a sprite");
        std::string target = alias.text;
        // Bounded, because aliases may form a ring.
        for (size_t hops = 0; hops < _aliases.size() && _aliases.contains(target); ++hops) {
            target = _aliases.at(target).text;
        }
        // Where "ui/a" and "ui/b" name each other and neither is a sprite, two hops from "ui/b"
        // lead back to "ui/b", and the ring is reported here. A chain through all of n aliases
        // takes n - 1 hops, so the bound cuts none short.
        if (!_build.Note(fmt::format("atlases/{}.png", target))) {
            throw ContentError(alias.origin, "there is no sprite " + target);
        }
        // The copy keeps the target's "file", so an alias needs no texel file of its own.
        Record(name) = nlohmann::json(Record(target));
    }

    Build& _build;
    Path _art;
    std::string _fontsHash;
    std::vector<std::string> _sprites;
    std::map<std::string, Line> _aliases;  ///< The text of each is its target.
    nlohmann::json _index = nlohmann::json::object();
};

}  // namespace

void BuildArt(Build& build) {
    // Must come before the step runs, because the SVG files are drawn within it.
    Picture::UseFonts(build.Where().output / "fonts/fonts.conf");
    ArtStep(build).Run();
}

}  // namespace lantern::content
