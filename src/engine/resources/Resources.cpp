/*
 * Finds content by lower-case name in an index of the content folder and loads it. Layouts resolve
 * to a path, which LoadXml parses once and keeps, so callers can hold pointers into the document.
 * Layouts added at run time enter the same two maps and are found in the same way. Missing names
 * end in ReportMissing, which remembers what it has reported.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/host/Logger.h"
#include "engine/host/RegularFile.h"
#include "engine/host/RunInstance.h"
#include "engine/host/UserEnvironment.h"
#include "engine/resources/Names.h"
#include "engine/resources/SpriteIndex.h"
#include "engine/resources/XmlElement.h"

namespace lantern {

namespace {

namespace fs = std::filesystem;

/// Well above the largest file that ships, which is a picture of a few megabytes.
constexpr std::size_t kLargestContentFile = std::size_t{64} << 20;

std::string DefaultFolder() {
    std::error_code ignored;
    const fs::path programFolder = ProgramFolder();
    const fs::path beside = programFolder / "content";
    // An error while looking counts as absence. Normalising resolves the "..": a program in
    // /usr/bin looks below /usr/share.
    return fs::exists(beside, ignored) ? beside : (programFolder / "../share/lantern-tiles").lexically_normal();
}

struct ContentFolder {
    std::string path = DefaultFolder();
};

/// Every shipped file, by its lower-case path. Only what is listed here is ever opened, so no name can climb out.
struct FileIndex {
    // Maps the lower-case path within the content to the real path on disk, whose case may differ.
    std::map<std::string, std::string> files;
    // Maps a layout's bare name to its key in `files` or, for an added layout, in `documents`.
    std::map<std::string, std::string> layouts;

    FileIndex() {
        // The folder is read once, here, so a later SetFolder does not change an index that
        // already exists.
        const std::string& root = Resources::Folder();
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
            if (!entry.is_regular_file(ignored)) continue;
            // Cuts off the root and the slash after it: under /opt/content, the file
            // /opt/content/Sounds/Click.ogg gets the key "sounds/click.ogg".
            const std::string key = LowerCase(entry.path().native().substr(root.size() + 1));
            files.emplace(key, entry.path());
            // Subfolders do not count in a layout's name: "layouts/menus/main.xml" is "main".
            // Names should be unique across them, as emplace keeps the first it meets.
            if (key.starts_with("layouts/")) layouts.emplace(fs::path(key).stem(), key);
        }
    }
};

struct Loaded {
    /// By lower-case path; empty for a file that is missing or broken.
    std::map<std::string, std::optional<XmlElement>> documents;
    std::set<std::string> reportedMissing;
};

}  // namespace

// Trailing slashes go, because FileIndex assumes exactly one character between the folder and the
// paths in it.
void Resources::SetFolder(std::string folder) {
    while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
    if (!folder.empty()) RunInstance<ContentFolder>().path = std::move(folder);
}

const std::string& Resources::Folder() {
    return RunInstance<ContentFolder>().path;
}

SpriteRef Resources::LoadSprite(std::string_view name) {
    SpriteRef sprite = RunInstance<SpriteIndex>().Find(name);
    if (!sprite) ReportMissing("sprite", name);
    return sprite;
}

SpriteRef Resources::LoadSprite(std::string_view atlas, std::string_view name) {
    return LoadSprite(fmt::format("{}/{}", atlas, name));
}

bool Resources::HasSprite(std::string_view name) {
    return RunInstance<SpriteIndex>().Find(name) != nullptr;
}

std::vector<std::string> Resources::SpriteNames() {
    return RunInstance<SpriteIndex>().Names();
}

const XmlElement* Resources::LoadLayout(std::string_view name) {
    const auto& layouts = RunInstance<FileIndex>().layouts;
    const auto found = layouts.find(LowerCase(name));
    // For an added layout this path is a key that `documents` already holds, so no file is read.
    if (found != layouts.end()) return LoadXml(found->second);
    ReportMissing("layout", name);
    return nullptr;
}

bool Resources::HasLayout(std::string_view name) {
    return RunInstance<FileIndex>().layouts.contains(LowerCase(name));
}

void Resources::AddLayout(std::string_view name, std::string_view xml) {
    auto& documents = RunInstance<Loaded>().documents;
    // Objects point into the layout they were built from, so an earlier one of this name must stay.
    const std::string key = fmt::format("added/{}", documents.size());
    // Parse throws before anything is stored, so a malformed layout leaves both maps as they were.
    documents.emplace(key, XmlElement::Parse(xml, fmt::format("{}.xml", name)));
    // Assigning, unlike emplace, lets the new layout take over the name from a shipped or earlier
    // one.
    RunInstance<FileIndex>().layouts[LowerCase(name)] = key;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return LoadFile(fmt::format("{}.txt", path));
}

std::optional<std::string> Resources::LoadFile(std::string_view path) {
    const auto fullPath = PathOf(path);
    return fullPath ? ReadFile(*fullPath, kLargestContentFile) : std::nullopt;
}

const XmlElement* Resources::LoadXml(std::string_view path) {
    // The entry is made before loading, so a file that fails leaves an empty one and is not tried
    // again. Map entries do not move, which keeps the returned pointers valid as more documents
    // load.
    const auto [entry, isNew] = RunInstance<Loaded>().documents.try_emplace(LowerCase(path));
    std::optional<XmlElement>& document = entry->second;
    if (const auto text = isNew ? LoadFile(path) : std::nullopt) {
        Guarded([&] { document = XmlElement::Parse(*text, fs::path(path).filename().native()); });
    }
    return document ? &*document : nullptr;
}

bool Resources::HasFile(std::string_view path) {
    return RunInstance<FileIndex>().files.contains(LowerCase(path));
}

std::optional<std::string> Resources::PathOf(std::string_view path) {
    if (HasFile(path)) return RunInstance<FileIndex>().files.at(LowerCase(path));
    ReportMissing("file", path);
    return std::nullopt;
}

std::vector<std::string> Resources::NamesIn(std::string_view folder) {
    // The slash keeps "sounds" from also matching a folder such as "soundsets".
    const std::string prefix = LowerCase(folder) + '/';
    std::vector<std::string> names;
    for (const auto& [key, path] : RunInstance<FileIndex>().files) {
        if (key.starts_with(prefix)) names.push_back(fs::path(key).stem());
    }
    return names;
}

void Resources::ReportMissing(std::string_view kind, std::string_view name) {
    const std::string report = fmt::format("missing {} \"{}\"", kind, LowerCase(name));
    // `insert` succeeds only the first time. The name is lower-cased above, so different spellings
    // count as one.
    if (RunInstance<Loaded>().reportedMissing.insert(report).second) Logger::Fault(report);
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t limit) {
    try {
        return RegularFile::Read(path, limit);
    } catch (const std::system_error&) {
        // A system error becomes an empty result, while other exceptions pass through to the
        // caller.
        return std::nullopt;
    }
}

}  // namespace lantern
