// Starts the status store from a status file and a second copy that the input has spoilt: members retyped, set to
// 32-bit extremes and beyond, renamed by a flipped bit or dropped. docs/status-file.md says how to run it; a finding
// becomes a case of StatusTest.
//
// Whatever the files held, the state that the store starts with must be whole and within its ranges.

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/status/StatusFile.h"
#include "core/status/StatusSchema.h"
#include "core/status/StatusStore.h"
#include "engine/host/TemporaryFolder.h"

namespace lantern {
namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

constexpr std::int64_t kExtremes[] = {-1,
                                      0,
                                      1,
                                      std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max(),
                                      std::numeric_limits<std::uint32_t>::max(),
                                      std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1,
                                      std::numeric_limits<std::int64_t>::min()};

/// Nothing here outlives the run, so the disk need not be waited for.
struct UnsyncedCalls : FileCalls {
    int Sync(int /*file*/) const override { return 0; }
};

/// A file that the game wrote on a first run.
StatusCodec::Members Written(const std::string& folder) {
    StatusStore store(folder);
    StatusSchema::Complete(store);
    return StatusCodec::SplitObject(store.Image()).value();
}

struct Spoilt {
    std::string image;
    bool isChanged = false;
};

Spoilt Spoil(StatusCodec::Members members, FuzzedDataProvider& input) {
    const int changes = input.ConsumeIntegralInRange(0, 8);
    for (int change = changes; change > 0 && !members.empty(); --change) {
        auto member = std::next(members.begin(), input.ConsumeIntegralInRange<std::ptrdiff_t>(0, members.size() - 1));
        switch (input.ConsumeIntegralInRange(0, 5)) {
            case 0: member->second = std::to_string(input.PickValueInArray(kExtremes)); break;
            case 1: member->second = std::to_string(input.ConsumeIntegral<std::int64_t>()); break;
            case 2: member->second = "[" + std::to_string(input.PickValueInArray(kExtremes)) + "]"; break;
            case 3: member->second = "{\"1\":" + std::to_string(input.PickValueInArray(kExtremes)) + "}"; break;
            case 4: members.erase(member); break;
            default: {
                std::string key = member->first;
                key[input.ConsumeIntegralInRange<std::size_t>(0, key.size() - 1)] ^=
                    1 << input.ConsumeIntegralInRange(0, 7);
                members.emplace(key, member->second);
                members.erase(member);
            }
        }
    }
    std::string image = "{";
    const char* separator = "";
    for (const auto& [key, json] : members) {
        image.append(separator).append(StatusCodec::Encode(key)).append(":").append(json);
        separator = ",";
    }
    return {image + "}", changes > 0};
}

}  // namespace
}  // namespace lantern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lantern;
    FuzzedDataProvider input(data, size);
    static const StatusCodec::Members written = Written(TemporaryFolder().Path());
    const TemporaryFolder folder;
    const Spoilt main = Spoil(written, input);
    FileUtil::Replace(folder.Path() + "/" + StatusFile::kBackupName, Spoil(written, input).image);
    FileUtil::Replace(folder.Path() + "/" + StatusFile::kName, main.image);

    static const UnsyncedCalls calls;
    StatusStore store(folder.Path(), calls, &StatusSchema::Clean);
    StatusSchema::Complete(store);
    StatusCodec::Members held = StatusCodec::SplitObject(store.Image()).value();
    Require(main.isChanged || held == written);
    const StatusCodec::Members before = held;
    Require(StatusSchema::Clean(held) && held == before);
    return 0;
}
