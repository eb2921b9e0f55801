/*
 * Keeps decoded pictures in a list and decides which to let go. `Add` records which widget got a
 * picture and trims the list once it passes the limit; `IsShown` asks the recorded widgets what
 * they display now.
 */
#include "services/images/NetImgMemory.h"

#include <algorithm>

namespace lantern {

namespace {
constexpr std::size_t kLimitStep = 10;
}

// Having received the picture is not enough: a widget that is gone, or has since been given
// another sprite, does not count.
bool NetImgMemory::NetImgCache::IsShown() const {
    return std::ranges::any_of(UserRImgList, [this](const Image* user) {
        return user && user->GetSprite() && user->GetSprite()->picture == Texture;
    });
}

NetTexture NetImgMemory::Find(const std::string& imgId) const {
    const auto entry = std::ranges::find(_entries, imgId, &NetImgCache::ImgId);
    return entry == _entries.end() ? nullptr : entry->Texture;
}

void NetImgMemory::Add(const std::string& imgId, const NetTexture& texture, Image& user) {
    auto entry = std::ranges::find(_entries, imgId, &NetImgCache::ImgId);
    if (entry == _entries.end()) entry = _entries.insert(entry, {imgId, texture});
    // Removes widgets that are gone, and this one, so that it is listed once.
    std::erase_if(entry->UserRImgList, [&user](const Image* known) { return !known || known == &user; });
    entry->UserRImgList.emplace_back(user);
    if (_entries.size() <= _limit) return;
    // At a limit of 50, the 51st picture makes this drop unused ones, oldest first, until 49 are
    // left. If all 51 are shown, the limit becomes 60.
    DropUnusedWhileAtLeast(_limit);
    if (_entries.size() > _limit) _limit += kLimitStep;
}

void NetImgMemory::DropUnused() {
    DropUnusedWhileAtLeast(0);
}

void NetImgMemory::DropUnusedWhileAtLeast(std::size_t count) {
    for (auto entry = _entries.begin(); entry != _entries.end() && _entries.size() >= count;) {
        entry = entry->IsShown() ? entry + 1 : _entries.erase(entry);
    }
}

}  // namespace lantern
