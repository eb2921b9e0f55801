#include "engine/host/RunInstance.h"

#include <vector>

namespace lantern::detail {

namespace {
std::vector<void (*)()> releases;
}

void AtEndOfRun(void (*release)()) {
    releases.push_back(release);
}

void EndRun() {
    // A destructor may bring an instance that is already gone back to life; the loop then releases it again.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}

}  // namespace lantern::detail
