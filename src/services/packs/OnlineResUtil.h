#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/Task.h"
#include "services/http/Reply.h"
#include "services/packs/PackInstaller.h"

namespace lantern {

/// The description of one level pack. Its length is the only declared check of the archive.
struct FileData {
    std::string name;
    /// The archive's address.
    std::string resource;
    std::string resourceMD5;
    int resourceSize = 0;
    std::string crc;
    std::string assetFileHash;
    std::string versionTag;
    int dataVersion = 0;

    void Read(const ReplyReader& reply);
};

/// The backend's release record.
struct FileNetworkData : ResponseData {
    std::optional<FileData> Default;

    void Read(const ReplyReader& reply) override { reply.Read("Default", Default); }
};

/// Keeps the downloaded levels up to date with the pack that the backend publishes. Main thread only.
class OnlineResUtil {
public:
    using ReleaseReceiver = std::function<void(const FileData* release)>;
    using PathReceiver = std::function<void(const std::string& path)>;

    /// Done once the release is known. When its pack is newer than `DataVersion`, it is downloaded and installed in the
    /// background, if `check` finds in it something to read; on any failure the installed pack stays, and the next
    /// start tries again. First it clears away what an earlier install may have left.
    static Task CheckUpdate(PackCheck check, Owner owner = Owner::Run());
    /// The published pack's version; -1 until a release record has arrived in this run.
    static int OnlineVersion();

    /// The receiver gets the record, or null. A later request takes the place of one that is pending.
    static void SendGetOnlineRelaeseInfoRequest(ReleaseReceiver receiver);
    static void OnGetOnlineReleaseCallBack(const FileNetworkData* reply);
    /// Saves an archive of exactly `size` bytes, at most `PackInstaller::kMaxPackBytes`. The receiver gets its path, or
    /// "" on any failure, which leaves nothing on the disk.
    static Task DownloadRes(std::string address, int size, int dataVersion, PathReceiver receiver,
                            Owner owner = Owner::Run());
};

}  // namespace lantern
