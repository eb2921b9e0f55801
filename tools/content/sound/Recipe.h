/// Reads the `.sounds` files, which say what each sound is made of. The format is described in docs/content.md.
#pragma once

#include "content/Files.h"

namespace lantern::content {

/// A chain of sox effects, word by word.
using Effects = std::vector<std::string>;

struct Recipe {
    std::string name;
    Origin origin;
    std::string score;            ///< In ABC notation; empty when no instrument plays.
    int voices = 0;               ///< How many `play` lines the score was written from.
    std::vector<Effects> layers;  ///< Each starts with a `synth` effect.
    Effects finish;               ///< Applied to the mix.
    double seconds = 0;
    bool loops = false;
    double level = -20;  ///< Of the loudest tenth of a second, in dB of full scale.

    /// Changes whenever the sound would.
    std::string Fingerprint() const;
};

/// The sounds of `file`, without the parts that only serve other recipes.
std::vector<Recipe> ReadRecipes(const Path& file);

}  // namespace lantern::content
