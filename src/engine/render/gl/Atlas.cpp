#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/host/Heap.h"

namespace lantern {

namespace {

/// Room for a level with its effects and the pop-ups after it, so that the page seldom starts again.
constexpr int kSmallestPageHeight = 2560;
constexpr int kTallestPage = 8192;
/// A page is at least this many times what it must hold: for the packer's gaps, and for what the next frames bring.
constexpr float kPageHeadroom = 1.5f;
constexpr std::int64_t kFramesBetweenSweeps = 60;
/// GL holds on to a deleted texture until the frames that were drawn with it are forgotten.
constexpr std::int64_t kFramesUntilFreed = 2;
constexpr std::size_t kWorthReturning = 4 << 20;

bool IsBig(glm::ivec2 size) {
    return size.x * size.y > 720 * 720 || std::max(size.x, size.y) > 1536;
}

}  // namespace

Atlas::Atlas() : _page(std::in_place, std::min(kSmallestPageHeight, Texture::MaxSide())) {}

const TextureRegion& Atlas::Want(Entry& entry, int level) {
    Slot& slot = entry.slots[level];
    if (slot.region.texture == 0 && slot.lastWanted != _frame) _missing.push_back({&entry, level});
    slot.lastWanted = _frame;
    return slot.region;
}

void Atlas::Commit() {
    ReleaseUnused();
    SortMissing();
    if (!std::ranges::all_of(_missing, [this](Level level) { return Place(level); })) Repack();
    _missing.clear();
    ++_frame;
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = _page->GetTexture().Bytes();
    for (const Slot* slot : _alone) bytes += slot->own.Bytes();
    return bytes;
}

/// Tallest first packs best.
void Atlas::SortMissing() {
    std::ranges::sort(_missing, std::greater(), [](Level level) { return level.PaddedSize().y; });
}

bool Atlas::Place(Level level) {
    if (IsBig(level.PaddedSize())) {
        PlaceAlone(level);
        return true;
    }
    const auto corner = _page->Reserve(level.PaddedSize());
    if (!corner) return false;
    level.Load(_page->GetTexture(), *corner);
    return true;
}

void Atlas::PlaceAlone(Level level) {
    Slot& slot = level.GetSlot();
    slot.own = Texture(level.PaddedSize().x, level.PaddedSize().y);
    _alone.push_back(&slot);
    level.Load(slot.own, {0, 0});
}

void Atlas::Level::Load(const Texture& texture, glm::ivec2 corner) const {
    entry->pixels.Write(number, texture, corner);
    GetSlot().region = TextureRegion::In(texture, corner, entry->pixels.Size(number));
}

void Atlas::Repack() {
    _missing.clear();
    for (auto& [sprite, entry] : _entries) {
        for (int number = 0; number < Texels::kMipLevels; ++number) {
            Slot& slot = entry.slots[number];
            if (slot.own.Id() != 0) continue;
            slot.region = {};
            if (slot.lastWanted == _frame) _missing.push_back({&entry, number});
        }
    }
    SortMissing();
    const int height = PageHeightForMissing();
    if (height == _page->Height()) {
        _page->Clear();
    } else {
        _page.emplace(height);
    }
    for (const Level level : _missing) {
        if (!Place(level)) PlaceAlone(level);
    }
}

int Atlas::PageHeightForMissing() const {
    float texels = 0;
    for (const Level level : _missing) {
        if (const glm::ivec2 size = level.PaddedSize(); !IsBig(size)) texels += static_cast<float>(size.x * size.y);
    }
    const auto rows = static_cast<int>(std::ceil(texels * kPageHeadroom / AtlasPage::kWidth));
    return std::min({std::max(rows, kSmallestPageHeight), kTallestPage, Texture::MaxSide()});
}

/// Loading is quick enough that a big picture need not be kept in case it comes back.
void Atlas::ReleaseUnused() {
    // Without a GPU textures are on the heap, where the next one seldom fits the hole that the last has left.
    if (_frame == _freedAtFrame) ReturnFreeMemory();
    std::erase_if(_alone, [this](Slot* slot) {
        if (slot->lastWanted == _frame) return false;
        if (slot->own.Bytes() >= kWorthReturning) _freedAtFrame = _frame + kFramesUntilFreed;
        *slot = {};
        return true;
    });
    if (_frame % kFramesBetweenSweeps != 0) return;
    // What a mesh shows in this frame is held by that mesh, so nothing that was wanted goes.
    std::erase_if(_entries, [](const auto& keyed) { return keyed.second.pixels.IsOrphan(); });
}

}  // namespace lantern
