#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"

namespace lantern {

struct XmlElement;

/// Loads the shipped content, at once and by name, ignoring case. What is missing is reported as a fault, once, and
/// gives nothing; ask `Has...` first where absence is expected. Main thread only.
class Resources {
public:
    /// An empty `folder` means the content beside the program, or else where it is installed.
    static void SetFolder(std::string folder);
    static const std::string& Folder();

    /// "atlas/name", or a name alone to take it from the first atlas that has it.
    static SpriteRef LoadSprite(std::string_view name);
    static SpriteRef LoadSprite(std::string_view atlas, std::string_view name);
    static bool HasSprite(std::string_view name);
    /// Every "atlas/name".
    static std::vector<std::string> SpriteNames();

    /// See `Instantiate` for building objects from it.
    static const XmlElement* LoadLayout(std::string_view name);
    static bool HasLayout(std::string_view name);
    /// Adds a layout that is not shipped. Throws when it is not well-formed XML.
    static void AddLayout(std::string_view name, std::string_view xml);

    /// A text by its path without ".txt": "Template/ThemeTemplate".
    static std::optional<std::string> LoadText(std::string_view path);
    /// A file by its path in the content: "levels/easylevel/level_0.bytes".
    static std::optional<std::string> LoadFile(std::string_view path);
    static const XmlElement* LoadXml(std::string_view path);
    static bool HasFile(std::string_view path);
    /// Where that file is on disk.
    static std::optional<std::string> PathOf(std::string_view path);
    /// The names, without folder and extension, of the files at and below `folder`: "sounds", "layouts".
    static std::vector<std::string> NamesIn(std::string_view folder);

    /// Reports a missing resource, once for each kind and name.
    static void ReportMissing(std::string_view kind, std::string_view name);
};

/// The bytes of a regular file of at most `limit` bytes, or nothing when it cannot be read or is refused. Any thread
/// may call it.
std::optional<std::string> ReadFile(const std::string& path, std::size_t limit);

}  // namespace lantern
