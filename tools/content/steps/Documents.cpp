/*
 * Passes layouts, shaders and materials on to the same relative paths in the output, and turns
 * each ".in" template into one document per variant. Layout names are compared once all the
 * sources have been gone through.
 */
#include <pugixml.hpp>

#include "content/Family.h"
#include "content/Steps.h"

namespace lantern::content {
namespace {

/// XML is checked here, so that a slip is reported by the build and not when its screen first opens.
void AddDocument(Build& build, const Path& output, const Path& source, std::string text) {
    // Taken before the job below moves the text into its expansion.
    std::string hash = Hash({text});
    build.Add({output, {source}, std::move(hash), [document = Expansion(std::move(text), source)](const Path& file) {
                   // Goes by the extension of the file being written, so what comes from an
                   // ".xml.in" template is parsed too. Parsing comes first, so nothing is written
                   // when it throws.
                   if (pugi::xml_document parsed; file.extension() == ".xml") document.Parse(parsed);
                   WriteFile(file, document.Text());
                   return std::string();
               }});
}

void AddSource(Build& build, const Path& source) {
    const Path output = source.lexically_relative(build.Where().content);
    if (source.extension() == ".variants") return;
    if (source.extension() != ".in") return AddDocument(build, output, source, ReadFile(source));
    const std::string text = ReadFile(source);
    for (const Variant& variant : ReadFamily(source)) {
        // The stem of "row.xml.in" is "row.xml", whose extension is ".xml", so a variant "wide"
        // becomes "wide.xml" in the same folder.
        const std::string name = variant.name + source.stem().extension().string();
        AddDocument(build, output.parent_path() / name, source, Fill(text, variant.values, {source, 1}));
    }
}

/// Layouts are loaded by name alone, whatever their folder and case.
void CheckLayoutNames(const Path& folder) {
    std::map<std::string, Path> layouts;
    for (const Path& file : ListFiles(folder)) {
        if (file.extension() != ".xml") continue;
        std::string name = file.stem();
        // The cast matters because `tolower` is undefined for negative values, which a plain
        // `char` may hold.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // The first file keeps the name, and the error is laid on the second.
        const auto [other, isNew] = layouts.emplace(name, file);
        if (!isNew) throw ContentError({file}, "has the same name as " + other->second.string());
    }
}

}  // namespace

void BuildDocuments(Build& build) {
    for (const char* folder : {"layouts", "shaders", "materials"}) {
        for (const Path& source : ListFiles(build.Where().content / folder)) {
            build.Attempt([&] { AddSource(build, source); });
        }
    }
    CheckLayoutNames(build.Where().content / "layouts");
}

}  // namespace lantern::content
