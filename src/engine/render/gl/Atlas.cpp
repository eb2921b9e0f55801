#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <cmath>

namespace lantern {

namespace {

/// Room for a level with its effects and the pop-ups after it, so that the page seldom starts again.
constexpr int kSmallestPageHeight = 2560;
constexpr int kTallestPage = 8192;
/// A page is at least this many times what it must hold: for the packer's gaps, and for what the next frames bring.
constexpr float kPageHeadroom = 1.5f;
constexpr std::int64_t kFramesBetweenSweeps = 60;

/// Without a GPU, making a texture for a picture that fills the screen takes longer than loading the picture. So there
/// are two that are used again and again: one for the screen that goes and one for the screen that comes.
constexpr int kBackdrops = 2;
constexpr glm::ivec2 kBackdropSize{1808, 2168};

bool SuitsBackdrop(glm::ivec2 size) {
    return size.x <= kBackdropSize.x && size.y <= kBackdropSize.y &&
           5 * size.x * size.y > kBackdropSize.x * kBackdropSize.y;
}

bool IsBig(glm::ivec2 size) {
    return size.x * size.y > 720 * 720 || std::max(size.x, size.y) > 1536;
}

}  // namespace

Atlas::Atlas() : _page(std::in_place, std::min(kSmallestPageHeight, Texture::MaxSide())) {
    if (kBackdropSize.y > Texture::MaxSide()) return;
    for (int i = 0; i < kBackdrops; ++i) _freeBackdrops.emplace_back(kBackdropSize.x, kBackdropSize.y);
}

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
    for (const Texture& texture : _freeBackdrops) bytes += texture.Bytes();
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
    slot.own = TextureFor(level.PaddedSize());
    _alone.push_back(&slot);
    level.Load(slot.own, {0, 0});
}

Texture Atlas::TextureFor(glm::ivec2 size) {
    if (_freeBackdrops.empty() || !SuitsBackdrop(size)) return {size.x, size.y};
    Texture backdrop = std::move(_freeBackdrops.back());
    _freeBackdrops.pop_back();
    return backdrop;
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
    std::erase_if(_alone, [this](Slot* slot) {
        if (slot->lastWanted == _frame) return false;
        if (slot->own.Size() == Vec2(kBackdropSize)) _freeBackdrops.push_back(std::move(slot->own));
        *slot = {};
        return true;
    });
    if (_frame % kFramesBetweenSweeps != 0) return;
    // What a mesh shows in this frame is held by that mesh, so nothing that was wanted goes.
    std::erase_if(_entries, [](const auto& keyed) { return keyed.second.pixels.IsOrphan(); });
}

}  // namespace lantern
