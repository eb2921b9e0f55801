/// The steps of a content build. Each reads one kind of source and adds a job for every file it makes.
#pragma once

#include "content/Build.h"

namespace lantern::content {

/// The interface font and the fontconfig file that lists the fonts the game may use.
void BuildFonts(Build& build);
/// Layouts, shaders and materials.
void BuildDocuments(Build& build);
/// One file per language, a text on the line of its key's id. Every key needs a text with the placeholders of English.
void BuildLanguages(Build& build);
/// The tables, without their comments and with the CR LF line ends that the game splits at.
void BuildTables(Build& build);
/// Sprites and their index. Follows `BuildFonts`, whose output it draws text with.
void BuildArt(Build& build);
/// The music and the effects.
void BuildSounds(Build& build);

/// Runs every step.
Report BuildContent(const Folders& folders);

}  // namespace lantern::content
