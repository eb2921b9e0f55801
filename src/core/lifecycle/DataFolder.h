#pragma once

#include <string>
#include <string_view>

namespace lantern {

/// The folder of the player's data. It may be one that the player chose and keeps other things in, so the game has to
/// know which entries are its own: whatever it stores outside `GameConfig::BaseDataPath` is named here.
struct DataFolder {
    static constexpr std::string_view kDeviceId = "device-id";
    static constexpr std::string_view kRemoteConfig = "remote-config.json";
    static constexpr std::string_view kServiceLog = "services.jsonl";
    static constexpr std::string_view kAdConsent = "ad-consent.txt";
    /// The engine log of a desktop run, and the part of it that came before its last start anew.
    static constexpr std::string_view kLog = "game.log";
    static constexpr std::string_view kOlderLog = "game.log.1";

    /// The folder as the system opens it: the real path of the one the player named, with the player's links and ".."
    /// followed, found once a run. Every path of the game's files starts here, so that what lies at or above it is the
    /// player's own layout, and a link below it, at a name the game makes, is one that the game refuses.
    static const std::string& Path();
    static std::string PathOf(std::string_view name);
    /// Makes a folder of the game's own below the data folder, as `FileUtil::MakeOwnFolder` says. Whatever the game
    /// writes or deletes in there goes through a folder made so in the same run.
    static void MakeOwnFolder(const std::string& path);
    /// The same, for a caller that only deletes in there: false, with the reason logged, when the folder cannot be made
    /// one of the game's own. Then nothing may be deleted through it either.
    static bool TryMakeOwnFolder(const std::string& path);

    /// Closes the stores for good and deletes the game's own files, and the folder if that empties it. False when
    /// something could not be deleted. Either way the game must quit afterwards.
    static bool Erase();
    /// From then on nothing may be written there.
    static bool IsErased();
};

}  // namespace lantern
