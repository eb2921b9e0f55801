// What a frame of moving tiles costs at 1080 x 1920, as a multiple of one opaque full-screen picture.
// Set LIBGL_ALWAYS_SOFTWARE=1 to measure the software rasteriser on a machine that has a GPU.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/Image.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {
thread_local std::size_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace lantern {
namespace {

const Vec2 kScreen(1080, 1920);
const Vec2 kTile(140, 180);
constexpr int kFaces = 36;
constexpr int kWarmUpFrames = 10;

/// A rounded plate with a soft rim; with no radius it is opaque.
SpriteRef Plate(Vec2 size, float radius, int shade) {
    Picture picture{static_cast<int>(size.x), static_cast<int>(size.y)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec2 beyond =
                Vec2(std::abs(x + 0.5f - size.x / 2), std::abs(y + 0.5f - size.y / 2)) - size / 2.0f + radius;
            const float outside = std::hypot(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)) - radius;
            const int alpha = radius > 0 ? static_cast<int>(255 * std::clamp(-outside / 2, 0.0f, 1.0f)) : 255;
            for (const int channel : {shade, x, y, alpha}) picture.rgba.push_back(static_cast<std::uint8_t>(channel));
        }
    }
    Sprite sprite = *Sprite::FromPicture(std::move(picture));
    sprite.opaque = radius == 0;
    return std::make_shared<Sprite>(sprite);
}

SceneObject& Show(const SpriteRef& sprite, SceneObject* parent = nullptr) {
    auto& image = SceneObject::Create("Image", parent).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetNativeSize();
    return image.Object();
}

/// Processor time of all threads, which other work on the machine disturbs less than the wall clock.
template <class Work>
double ProcessorSeconds(Work work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

class Table {
public:
    Table() { Show(Plate(kScreen, 0, 40)); }

    void Add(SceneObject& tile) { _tiles.push_back(&tile); }

    /// Floor and scene take turns, so that both meet the same load.
    void Measure(benchmark::State& state) {
        for (int i = 0; i < kWarmUpFrames; ++i) {
            Floor();
            Frame();
        }
        double floor = 0;
        double frame = 0;
        const std::size_t allocationsBefore = allocations;
        for ([[maybe_unused]] const auto iteration : state) {
            floor += ProcessorSeconds([this] { Floor(); });
            frame += ProcessorSeconds([this] { Frame(); });
        }
        const auto allocated = static_cast<double>(allocations - allocationsBefore);
        state.counters["allocations"] = allocated;
        state.counters["times_floor"] = frame / floor;
        state.counters["floor_cpu_ms"] = {floor * 1000, benchmark::Counter::kAvgIterations};
        state.counters["draw_calls"] = _renderer.DrawCalls();
        state.counters["texture_MB"] = static_cast<double>(_renderer.TextureBytes()) / (1 << 20);
    }

private:
    void Floor() {
        _renderer.DrawFloor(_context.Viewport());
        _renderer.Finish();
    }

    void Frame() {
        _phase += 0.02f;
        for (float i = 0; SceneObject * tile : _tiles) {
            tile->SetAnchoredPosition(Vec2(std::sin(_phase + i * 1.7f), std::cos(_phase + i * 2.3f)) *
                                      (kScreen - kTile) / 2.0f);
            ++i;
        }
        _engine.Update();
        _renderer.Draw(_context.Viewport());
        _renderer.Finish();
    }

    Engine _engine;
    OffscreenContext _context{kScreen};
    Renderer _renderer;
    std::vector<SceneObject*> _tiles;
    float _phase = 0;
};

std::vector<SpriteRef> Faces(Vec2 size) {
    std::vector<SpriteRef> faces;
    for (int i = 0; i < kFaces; ++i) faces.push_back(Plate(size, 16, i * 7));
    return faces;
}

/// Target: at most 5.5 times the floor, 4 draw calls and no allocation.
void MovingSprites(benchmark::State& state) {
    Table table;
    const auto faces = Faces(kTile);
    for (int i = 0; i < 150; ++i) table.Add(Show(faces[i % kFaces]));
    table.Measure(state);
}

/// A full board's worth of tiles, each a shadow, a top and a face.
void LayeredTiles(benchmark::State& state) {
    Table table;
    const SpriteRef shadow = Plate(kTile + 16.0f, 24, 0);
    const SpriteRef top = Plate(kTile, 16, 240);
    const auto faces = Faces(kTile * 0.7f);
    for (int i = 0; i < 144; ++i) {
        SceneObject& tile = Show(shadow);
        Show(top, &tile).SetAnchoredPosition({-6, 6});
        Show(faces[i % kFaces], &tile);
        table.Add(tile);
    }
    table.Measure(state);
}

BENCHMARK(MovingSprites)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(LayeredTiles)->Iterations(120)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern
