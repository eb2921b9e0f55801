#include "soak/Hardships.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include <linux/capability.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include "board/levels/LevelSources.h"
#include "core/config/GameConfig.h"
#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusFile.h"
#include "core/status/StatusSchema.h"
#include "core/status/StatusUtil.h"
#include "core/util/FileUtil.h"
#include "engine/audio/Audio.h"
#include "soak/Descriptor.h"
#include "support/ExtremeNumbers.h"
#include "support/HostileFiles.h"

namespace lantern {
namespace {

namespace fs = std::filesystem;

/// While it exists, files can be made but none can grow past `kBytes`; with 0 it is a full disk. The game itself must
/// keep the signal of a write past the limit from killing it.
template <rlim_t kBytes>
class FileSizeLimit {
public:
    explicit FileSizeLimit(const std::string& /*folder*/) {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{kBytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

/// Small files fit, and the status file never does.
constexpr rlim_t kSmallFileBytes = 1024;

/// While it exists, nothing in the folder can be made, changed or removed. The folder is on that disk, so it is made
/// first when it is not there yet.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::string folder) : _folder(std::move(folder)) {
        FileUtil::MakePrivateFolder(_folder);
        ObeyPermissions();
        ChangeWritePermission(fs::perm_options::remove);
    }
    ~ReadOnlyDisk() { ChangeWritePermission(fs::perm_options::add); }

private:
    /// The superuser would not. Threads that start later inherit this.
    static void ObeyPermissions() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, sets);
        sets[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, sets);
    }

    void ChangeWritePermission(fs::perm_options change) const {
        std::error_code gone;
        for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
            fs::permissions(entry, fs::perms::owner_write, change, gone);
        }
        fs::permissions(_folder, fs::perms::owner_write, change, gone);
    }

    std::string _folder;
};

/// Takes connections on a loopback port and never says a word.
class SilentServer {
public:
    SilentServer() {
        auto* address = reinterpret_cast<sockaddr*>(&_address);
        socklen_t size = sizeof _address;
        if (bind(_socket, address, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
            getsockname(_socket, address, &size) != 0) {
            throw std::system_error(errno, std::generic_category(), "listen");
        }
        setenv("no_proxy", "127.0.0.1", 1);
    }

    std::string Root() const { return fmt::format("http://127.0.0.1:{}", ntohs(_address.sin_port)); }
    bool WasCalled() const {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        return poll(&waiting, 1, 5000) > 0;
    }

private:
    Descriptor _socket{socket(AF_INET, SOCK_STREAM, 0), "socket"};
    sockaddr_in _address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

void ExpectLevelsComplete(int expected, const char* when) {
    const int found = StatusUtil::LevelComplete();
    if (found != expected) throw Finding("{}, {} levels are complete instead of {}", when, found, expected);
}

template <class BadDisk>
void PlayOnBadDisk(Phone& phone, Player& player, int levels) {
    const std::string& folder = phone.options.engine.device.dataFolder;
    std::optional<BadDisk> badDisk(folder);
    phone.Launch();
    if (std::ofstream(folder + "/probe") << std::string(kSmallFileBytes + 1, 'x') << std::flush)
        throw std::runtime_error("the disk cannot be spoilt here");
    player.WinLevels(levels);

    badDisk.reset();
    player.WinLevels(1);
    phone.Launch();
    ExpectLevelsComplete(levels + 1, "after the disk came back");

    badDisk.emplace(folder);
    player.WinLevels(levels);
    phone.Quit(TimeSpan::FromDays(1));
    phone.Launch();
    ExpectLevelsComplete(levels + 1, "after play that could not be saved");
    player.WinLevels(levels);
}

/// Where the game reads a file that a disk can spoil, the status file's second copy aside. The game must be running.
std::vector<std::string> PlacesOfFiles(const Phone& phone) {
    const LevelFilePath level = LevelClassicController().GetFilePath(StatusUtil::CurrentClassicLevelIndex());
    return {phone.options.engine.device.dataFolder + "/" + StatusFile::kName,
            fmt::format("{}/protoLevel/ClassicLevel/{}/{}.bytes", GameConfig::LevelPath(), level.bundleName,
                        level.fileName),
            GameConfig::DBPath() + "/" + GameConfig::SqliteDataName,
            DataFolder::PathOf(DataFolder::kRemoteConfig),
            DataFolder::PathOf(DataFolder::kDeviceId),
            DataFolder::PathOf(DataFolder::kAdConsent),
            DataFolder::PathOf(DataFolder::kServiceLog),
            phone.options.settings.remoteConfig};
}

/// Between launches, each place where the game reads a file gets one that would hang it or fill its memory.
void PlayAmongHostileFiles(Phone& phone, Player& player, int levels) {
    phone.options.settings.remoteConfig = phone.options.engine.device.dataFolder + "/remote-values.json";
    phone.Launch();
    player.WinLevels(levels);
    int complete = levels;
    for (const Hostile kind : kHostiles) {
        const std::vector<std::string> places = PlacesOfFiles(phone);
        phone.Quit();
        for (const std::string& place : places) PutHostile(place, kind);
        phone.Launch();
        ExpectLevelsComplete(complete, fmt::format("with {} in each place of a file", NameOf(kind)).c_str());
        player.WinLevels(levels);
        complete += levels;
    }
}

void PlayWithoutSound(Phone& phone, Player& player, int levels) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    phone.Launch();
    if (Audio::Instance().OpenDevice()) throw std::runtime_error("a sound device opened all the same");
    player.WinLevels(levels);
}

void PlayWithHangingBackend(Phone& phone, Player& player, int levels) {
    const SilentServer server;
    Settings& settings = phone.options.settings;
    settings.backendRoot = settings.feedbackRoot = settings.referrerRoot = server.Root();
    settings.remoteConfig = server.Root() + "/remote.json";
    phone.waitsForWorkers = false;
    phone.Launch();
    player.WinLevels(levels);
    if (!server.WasCalled()) throw Finding("the game never called its backend");

    const auto start = std::chrono::steady_clock::now();
    phone.Quit();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10))
        throw Finding("quitting waits for the backend");
    phone.Launch();
    ExpectLevelsComplete(levels, "after a restart");
}

void ExpectCountsOfAPlayer(std::int64_t extreme) {
    const int counts[] = {StatusUtil::LevelComplete(),
                          StatusUtil::CurrentClassicLevelIndex(),
                          StatusUtil::HighestClassicLevelIndex(),
                          StatusUtil::Coin(),
                          StatusUtil::Hint(),
                          StatusUtil::Shuffle(),
                          StatusUtil::HustleScore(),
                          StatusUtil::HustleLevel()};
    if (std::ranges::any_of(counts, [](int count) { return count < 0; }))
        throw Finding("after a start with every stored number at {}, a count is below 0", extreme);
}

/// Starts from a status file whose numbers are all at one 32-bit extreme, and then at the next.
void PlayFromExtremeNumbers(Phone& phone, Player& player, int levels) {
    const std::string folder = phone.options.engine.device.dataFolder;
    phone.Launch();
    player.WinLevels(1);
    phone.Quit();
    // A file that the game wrote, with every key in it.
    const Json saved = Json::parse(FileUtil::Read(folder + "/" + StatusFile::kName));
    for (const std::int64_t extreme :
         {std::int64_t{-1}, std::int64_t{std::numeric_limits<int>::min()},
          std::int64_t{std::numeric_limits<int>::max()}, std::int64_t{std::numeric_limits<std::uint32_t>::max()}}) {
        phone.Quit();
        FileUtil::Replace(folder + "/" + StatusFile::kName, WithEveryNumberAt(saved, extreme).dump());
        fs::remove(folder + "/" + StatusFile::kBackupName);
        phone.Launch();
        // Or it would read its defaults, which no clamping reaches.
        if (FileUtil::Exists(folder + "/" + StatusFile::kName + ".damaged-1"))
            throw Finding("the status file with every stored number at {} counts as damaged", extreme);
        const int start = StatusUtil::LevelComplete();
        player.WinLevels(levels);
        ExpectCountsOfAPlayer(extreme);
        // Every win counts, up to the ceiling where the count holds still, and is kept.
        phone.Launch();
        ExpectLevelsComplete(StatusSchema::Bounded("LevelComplete", start + levels),
                             fmt::format("after a start with every stored number at {}", extreme).c_str());
    }
}

}  // namespace

const std::map<std::string, Hardship>& Hardships() {
    static const std::map<std::string, Hardship> hardships{
        {"full-disk", PlayOnBadDisk<FileSizeLimit<0>>},
        {"file-size-limit", PlayOnBadDisk<FileSizeLimit<kSmallFileBytes>>},
        {"read-only-disk", PlayOnBadDisk<ReadOnlyDisk>},
        {"no-sound", PlayWithoutSound},
        {"hanging-backend", PlayWithHangingBackend},
        {"hostile-files", PlayAmongHostileFiles},
        {"extreme-numbers", PlayFromExtremeNumbers}};
    return hardships;
}

}  // namespace lantern
