#include <cstdlib>

#include "engine/audio/Audio.h"
#include "support/EngineTest.h"

namespace lantern {
namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, WithoutASoundCardTheGamePlaysOnAndTheSoundLibraryKeepsQuiet) {
    // ALSA is sent to look for a card that no machine has.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "none-such", 1);
    testing::internal::CaptureStderr();
    const bool opened = Audio::Instance().OpenDevice();
    const std::string printed = testing::internal::GetCapturedStderr();
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("ALSA_CARD");

    EXPECT_FALSE(opened);
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    Audio::Instance().PlaySound("Eff_tap");
}

}  // namespace
}  // namespace lantern
