// Lays out and draws texts of 1,000, 10,000 and 100,000 characters in the box of a dialog's body, where they are
// fitted and shortened. Each shape is a way that a text from outside can be long: letters with no break, many short
// lines, one letter under a pile of combining marks, and words of a script that shapes. The sizes take turns.
// `per_char_*` is the time per character at each size, less the time of a text of one character, and `ratio` is that
// of 100,000 characters to the larger of 1,000 and 10,000: what a small text costs beyond one character can be lost in
// the noise of a frame, and would leave nothing to divide by. A cost that grows with the square of the length shows a
// ratio near 10 at least. The target is at most 3; "!" marks a missed one.

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Layout.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "ui/widgets/ShrinkText.h"

namespace lantern {
namespace {

constexpr int kSizes[] = {1000, 10000, 100000};
constexpr double kMostRatio = 3;
const Vec2 kScreen(1080, 1920);

/// The update prompt's body.
constexpr std::string_view kBox = R"(<ShrinkText size="760 290" fontSize="68" font="sairacondensed_bold"/>)";

/// `count` characters of one shape.
using Shape = std::function<std::string(int count)>;

std::string Repeated(std::string_view piece, int pieceCharacters, int count) {
    std::string text;
    for (int i = 0; i < std::max(count / pieceCharacters, 1); ++i) text += piece;
    return text;
}

std::string Letters(int count) {
    return std::string(count, 'a');
}

std::string ShortLines(int count) {
    return Repeated("ab\n", 3, count);
}

std::string CombiningMarks(int count) {
    return "a" + Repeated("\u0301", 1, count - 1);
}

/// "नमस्ते " again and again, whose clusters are shaped together.
std::string ShapingWords(int count) {
    return Repeated("\u0928\u092E\u0938\u094D\u0924\u0947 ", 7, count);
}

class Stage {
public:
    Stage() { Resources::AddLayout("box", kBox); }

    /// Shows `text` for its first frame, then takes it away again.
    double Seconds(const std::string& text) {
        const auto start = std::chrono::steady_clock::now();
        SceneObject* box = Instantiate("box");
        box->GetComponent<ShrinkText>()->SetText(text);
        _engine.Update();
        _renderer.Draw(_context.Viewport());
        _renderer.Finish();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        box->Destroy();
        _engine.Update();
        return seconds;
    }

private:
    Engine _engine;
    OffscreenContext _context{kScreen};
    Renderer _renderer;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::vector<std::string> verdicts;

void PerCharacter(benchmark::State& state, const std::string& name, const Shape& shape) {
    Stage stage;
    std::vector<std::string> texts{shape(1)};
    for (const int size : kSizes) texts.push_back(shape(size));
    std::vector<std::vector<double>> seconds(texts.size());
    stage.Seconds(texts[0]);
    for ([[maybe_unused]] auto pass : state) {
        for (std::size_t text = texts.size(); text-- > 0;) seconds[text].push_back(stage.Seconds(texts[text]));
    }
    std::vector<double> perCharacter;
    for (std::size_t size = 0; size < std::size(kSizes); ++size) {
        // The fastest pass of each, as the frames around a small text are mostly noise of the machine's.
        const double beyond = std::max(std::ranges::min(seconds[size + 1]) - std::ranges::min(seconds[0]), 0.0);
        perCharacter.push_back(beyond * 1e9 / kSizes[size]);
        state.counters[fmt::format("per_char_{}k_ns", kSizes[size] / 1000)] = perCharacter.back();
    }
    const double ratio = perCharacter.back() / std::max(perCharacter[0], perCharacter[1]);
    state.counters["ratio"] = ratio;
    verdicts.push_back(fmt::format("  {:<18} ratio {:7.2f}{} at most {}; {:.0f} ms for 100,000 characters", name, ratio,
                                   ratio > kMostRatio ? '!' : ' ', kMostRatio, Median(seconds.back()) * 1000));
}

void Register(const std::string& name, const Shape& shape) {
    benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) { PerCharacter(state, name, shape); })
        ->Iterations(5)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace
}  // namespace lantern

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    lantern::Register("letters", lantern::Letters);
    lantern::Register("short_lines", lantern::ShortLines);
    lantern::Register("combining_marks", lantern::CombiningMarks);
    lantern::Register("shaping_words", lantern::ShapingWords);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& verdict : lantern::verdicts) fmt::print("{}\n", verdict);
}
