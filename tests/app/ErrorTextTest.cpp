/*
 * Checks how an error message becomes a sentence for display: the first letter is capitalised and
 * a full stop is added.
 */
#include <gtest/gtest.h>

#include "app/ErrorText.h"

namespace lantern {
namespace {

TEST(ErrorTextTest, TheBoxShowsWhatStandardErrorSaysAsASentence) {
    // A leading slash and existing capitals stay as they are, a message that already ends in a
    // full stop gets no second one, and an empty message stays empty.
    const struct {
        const char* message;
        const char* sentence;
    } cases[] = {
        {"the game is already running on /home/ann/.local/share/lantern-tiles",
         "The game is already running on /home/ann/.local/share/lantern-tiles."},
        {"HOME is not set; name a folder with --data-dir", "HOME is not set; name a folder with --data-dir."},
        {"/etc/lantern.json: there is no setting \"shoeAd\"", "/etc/lantern.json: there is no setting \"shoeAd\"."},
        {"cannot open a window: Could not initialize EGL.", "Cannot open a window: Could not initialize EGL."},
        {"", ""},
    };
    for (const auto& each : cases) EXPECT_EQ(SentenceOf(each.message), each.sentence);
}

}  // namespace
}  // namespace lantern
