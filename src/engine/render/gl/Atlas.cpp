#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/host/Dispatcher.h"

namespace lantern {

namespace {

/// Room for every face of a theme beside the play screen and its effects, since packing anew stalls a frame.
constexpr int kSmallestPageHeight = 6144;
constexpr int kTallestPage = 8192;
/// A new page is this many times what it must hold: for the packer's gaps, and for what the next frames bring.
constexpr float kPageHeadroom = 1.6f;

constexpr std::int64_t kFramesBetweenReleases = 60;
constexpr std::int64_t kIdleFrames = 600;
/// Room for two backgrounds. Beyond it, a big picture goes as soon as it is off screen.
constexpr std::size_t kOwnTextureBudget = 40 << 20;

bool IsBig(Vec2 size) {
    return size.x * size.y > 640 * 640 || std::max(size.x, size.y) > 1536;
}

Vec2 LevelSize(const MipChain& chain, int level) {
    return chain.size / static_cast<float>(1 << level);
}

}  // namespace

/// Done by whichever thread gets there first, so a frame never waits for workers that are busy with something else.
class Atlas::Decoding {
public:
    explicit Decoding(SpriteRef sprite) : _sprite(std::move(sprite)) {}

    const MipChain& Result() {
        std::call_once(_once, [this] { _chain = MipChain::Of(Texels::Of(*_sprite)); });
        return _chain;
    }

private:
    SpriteRef _sprite;
    std::once_flag _once;
    MipChain _chain;
};

Atlas::Atlas() : _page(std::in_place, std::min(kSmallestPageHeight, Texture::MaxSide())) {}

Atlas::~Atlas() = default;

const PlacedSprite& Atlas::Want(const SpriteRef& sprite) {
    Entry& entry = Touch(sprite);
    if (!entry.resident && entry.lastWanted != _frame) _missing.push_back(&entry);
    entry.lastWanted = _frame;
    return entry.placed;
}

void Atlas::Prefetch(const SpriteRef& sprite) {
    if (Entry& entry = Touch(sprite); !entry.resident) StartDecoding(entry);
}

Atlas::Entry& Atlas::Touch(const SpriteRef& sprite) {
    Entry& entry = _entries[sprite.get()];
    if (!entry.sprite) entry.sprite = sprite;
    entry.lastTouched = _frame;
    return entry;
}

void Atlas::Commit() {
    DecodeMissing();
    if (!std::ranges::all_of(_missing, [this](Entry* entry) { return Place(*entry); })) Repack();
    if (!_missing.empty() || _frame % kFramesBetweenReleases == 0) ReleaseUnused();
    _missing.clear();
    ++_frame;
}

void Atlas::StartDecoding(Entry& entry) {
    if (entry.decoding) return;
    entry.decoding = std::make_shared<Decoding>(entry.sprite);
    // Pixels that are in memory already, mostly glyphs, are not worth a hand-over.
    if (entry.sprite->picture) return;
    Dispatcher::Instance().RunInBackground([decoding = entry.decoding] { decoding->Result(); });
}

/// Leaves them tallest first, which packs best.
void Atlas::DecodeMissing() {
    for (Entry* entry : _missing) StartDecoding(*entry);
    // The workers start at the front.
    std::for_each(_missing.rbegin(), _missing.rend(),
                  [](Entry* entry) { entry->placed.size = entry->decoding->Result().size; });
    std::ranges::sort(_missing, std::greater(), [](const Entry* entry) { return entry->placed.size.y; });
}

bool Atlas::Place(Entry& entry) {
    const MipChain& chain = entry.decoding->Result();
    if (IsBig(chain.size)) {
        PlaceAlone(entry);
        return true;
    }
    for (int level = 0; level < MipChain::kLevels; ++level) {
        const auto region = _page->Add(chain.levels[level], LevelSize(chain, level));
        if (!region) return false;
        entry.placed.levels[level] = *region;
    }
    entry.resident = true;
    entry.decoding = nullptr;
    return true;
}

void Atlas::PlaceAlone(Entry& entry) {
    const MipChain& chain = entry.decoding->Result();
    for (int level = 0; level < MipChain::kLevels; ++level) {
        const Texture& texture = entry.ownTextures.emplace_back(chain.levels[level]);
        entry.placed.levels[level] = TextureRegion::In(texture, Vec2(0), LevelSize(chain, level));
    }
    entry.resident = true;
    entry.decoding = nullptr;
}

void Atlas::Repack() {
    _missing.clear();
    for (auto& [sprite, entry] : _entries) {
        entry.resident = !entry.ownTextures.empty();
        if (!entry.resident && entry.lastWanted == _frame) _missing.push_back(&entry);
    }
    DecodeMissing();
    _page.emplace(PageHeightForMissing());
    for (Entry* entry : _missing) {
        if (!Place(*entry)) PlaceAlone(*entry);
    }
}

int Atlas::PageHeightForMissing() const {
    std::size_t texels = 0;
    for (const Entry* entry : _missing) {
        if (IsBig(entry->placed.size)) continue;
        for (const Texels& level : entry->decoding->Result().levels) texels += level.texels.size();
    }
    const auto rows = static_cast<int>(std::ceil(static_cast<float>(texels) * kPageHeadroom / AtlasPage::kWidth));
    return std::min({std::max(rows, kSmallestPageHeight), kTallestPage, Texture::MaxSide()});
}

void Atlas::ReleaseUnused() {
    const std::int64_t patience = OwnBytes() > kOwnTextureBudget ? 0 : kIdleFrames;
    std::erase_if(_entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        const std::int64_t idle = _frame - entry.lastTouched;
        if (!entry.resident) return idle > kIdleFrames;
        // Dropping what is in the page would free nothing, so it stays for as long as anyone can ask for it.
        return entry.sprite.use_count() == 1 || (!entry.ownTextures.empty() && idle > patience);
    });
}

std::size_t Atlas::OwnBytes() const {
    std::size_t bytes = 0;
    for (const auto& [sprite, entry] : _entries) {
        for (const Texture& texture : entry.ownTextures) bytes += texture.Bytes();
    }
    return bytes;
}

}  // namespace lantern
