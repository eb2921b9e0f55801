#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/host/Random.h"
#include "engine/host/Signal.h"
#include "engine/motion/Timer.h"
#include "engine/render/Color.h"
#include "engine/resources/Sprite.h"

namespace lantern {

/// Calls off a `Util::Delay` whose wait has not begun, which it does with the next frame. To end a wait that is under
/// way, give the delay an owner.
struct DelayHandle {
    void Cancel() const;

    Timer timer;
    std::int64_t frame = 0;
};

/// Small operations that every floor uses. Bytes travel as `std::string`.
struct Util {
    /// Far more than any level file or pack needs, and far less than the machine has.
    static constexpr size_t kDecompressLimit = size_t{64} << 20;
    static constexpr size_t kUnZipLimit = size_t{512} << 20;

    /// Calls back on the main thread, on a later frame, after `seconds` of real time, whatever the time scale. No
    /// thread waits meanwhile, so the flag changes nothing and a quit is never held up. Call it on the main thread.
    static DelayHandle Delay(float seconds, Action callback, bool mainThreadCallback = false);
    /// The same, for a callback that must not outlive `owner`.
    static DelayHandle Delay(Owner owner, float seconds, Action callback);
    /// Hands freed memory back to the system, in the background.
    static void CleanRAM();

    /// gzip.
    static std::string Compress(std::string_view bytes);
    /// Throws for data that is not gzip, is damaged, or unpacks to more than `limit` bytes.
    static std::string Decompress(std::string_view bytes, size_t limit = kDecompressLimit);
    /// Extracts the plain files and folders that stay inside `folder` (empty: one named after the archive, beside it).
    /// Throws for a damaged archive, or one that would take more than `limit` bytes of the disk, where each entry and
    /// each folder counts as a block of 4 KiB besides what it holds; the files finished by then stay.
    static void UnZip(const std::string& zipPath, const std::string& folder, size_t limit = kUnZipLimit);

    /// 32 lower-case hexadecimal digits.
    static std::string CalculateMD5Hash(std::string_view text);
    /// AES-256 in ECB mode, as Base64. Both throw unless the setting `EncryptKeyWord` holds a key.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view base64);

    static std::int64_t Timestamp1970Utc();
    /// The text's digits as one number: 1210 for "1.2.10". Throws `std::invalid_argument` for none, or too many.
    static int ExtractFigure(std::string_view text);
    /// From "RRGGBB"; black for anything that is no colour.
    static Color ColorHtmlString(std::string_view hex, float alpha = 1);
    /// Where a pointer's screen position lies in the scene.
    static Vec2 GetWorldPosition(Vec2 screenPosition);
    static void OpenURL(const std::string& address);
    /// A regular file of at most `limit` bytes, as `FileUtil::Read` takes it; logs a failure or a refusal and gives
    /// nothing.
    static std::optional<std::string> LoadByteFromPath(const std::string& path, std::size_t limit);
    /// Decodes an image file's bytes; logs a failure and gives none.
    static SpriteRef ConvertByteToTexture2D(std::string_view bytes);
    static bool IsEmail(std::string_view text);
    static constexpr float ByteToMB(std::int64_t bytes) { return static_cast<float>(bytes) / 1024 / 1024; }
    /// The cache name of a network image. It is always a plain file name.
    static std::string ImgId(std::string_view url);

    /// A shuffled copy. The order of its draws decides which deal a seed gives.
    template <class T>
    static std::vector<T> RandomSort(std::vector<T> list) {
        for (int count = static_cast<int>(list.size()); count > 1; --count) {
            std::swap(list[Random::Range(0, count)], list[count - 1]);
        }
        return list;
    }

    /// The index of the greatest element, with a coin tossed for each tie; -1 for an empty list.
    template <class T>
    static int MaxIndex(const std::vector<T>& list) {
        int best = list.empty() ? -1 : 0;
        for (int index = 1; index < static_cast<int>(list.size()); ++index) {
            if (list[best] < list[index] || (list[best] == list[index] && Random::Range(0, 2) == 1)) best = index;
        }
        return best;
    }
};

/// `Util::Delay` without its flag.
struct ScheduleThread {
    static DelayHandle Delay(float seconds, Action callback) { return Util::Delay(seconds, std::move(callback)); }
};

}  // namespace lantern
