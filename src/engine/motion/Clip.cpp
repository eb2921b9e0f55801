/*
 * Turns a <clip> element into tracks of timed keys and a time-ordered list of events, and answers
 * what a track's value is at a given moment. Parsing runs from `Clip::Parse` through `AddTracks`
 * and `AddEvent` down to single keys, and any mistake ends it through the element's fail calls.
 * The lookups rely on what parsing sets up: a track has at least one key, and its keys never go
 * back in time.
 */
#include "engine/motion/Clip.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/motion/Property.h"
#include "engine/motion/Scheduler.h"
#include "engine/resources/Names.h"
#include "engine/resources/XmlElement.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// No result is not an error here: the key then keeps only its text. A lone number goes through the
// one-argument `Vec4`, while "1 2" leaves the remaining components at 0.
std::optional<Vec4> ParseFloats(const std::vector<std::string_view>& words) {
    if (words.size() == 1) {
        if (const auto color = Color::Parse(words[0])) return AsFloats(*color);
        if (words[0] == "true" || words[0] == "false") return Vec4(words[0] == "true" ? 1 : 0);
    }
    if (words.empty() || words.size() > 4) return std::nullopt;
    Vec4 value(0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!ParseValue(words[i], value[static_cast<int>(i)])) return std::nullopt;
    }
    return words.size() == 1 ? Vec4(value.x) : value;
}

/// Reads "time: value [ease]".
std::optional<ClipTrack::Key> ParseKey(std::string_view text, Ease ease) {
    const std::size_t colon = text.find(':');
    const auto timeWords = SplitWords(text.substr(0, colon));
    float time = 0;
    if (colon == text.npos || timeWords.size() != 1 || !ParseValue(timeWords[0], time) || time < 0) return std::nullopt;
    auto words = SplitWords(text.substr(colon + 1));
    // The last word counts as an ease only if a value is left before it. "0.5: 1 2 OutQuad" gives
    // time 0.5, the value 1 2 and OutQuad in place of the track's default.
    if (words.size() > 1 && ParseValue(words.back(), ease)) words.pop_back();
    ClipTrack::Key key{time, ease, ParseFloats(words), {}};
    // The words are views into one string, so this copies the span from the first to the last with
    // its inner spacing, without the ease.
    if (!words.empty()) key.text.assign(words.front().begin(), words.back().end());
    return key;
}

// Splits at commas and returns at least one key, which `KeyAt` and `LengthOn` need. An empty
// piece, as after a trailing comma, has no colon and fails.
std::vector<ClipTrack::Key> ParseKeys(const XmlElement& element, const XmlElement::Attribute& attribute) {
    const Ease ease = element.Get("ease", Ease::InOutSine);
    const float delay = element.Get("delay", 0.0f);
    // A value alone holds for the whole clip.
    const std::string text = attribute.value.find(':') == std::string::npos ? "0:" + attribute.value : attribute.value;
    std::vector<ClipTrack::Key> keys;
    for (std::size_t begin = 0, end = 0; end != text.npos; begin = end + 1) {
        end = text.find(',', begin);
        auto key = ParseKey(std::string_view(text).substr(begin, end - begin), ease);
        if (key) key->time += delay;
        // Equal times are allowed and make a jump; only a step back in time fails.
        if (!key || (!keys.empty() && key->time < keys.back().time)) element.FailValue(attribute.name);
        keys.push_back(std::move(*key));
    }
    return keys;
}

/// "offset" is short for "dx" and "dy".
void AddOffsetTracks(ClipTrack track, Clip& clip) {
    // With "3 5", "dx" takes the keys as parsed and "dy" gets keys made from the 5 alone. A single
    // number serves both.
    track.property = "dx";
    clip.tracks.push_back(track);
    track.property = "dy";
    for (ClipTrack::Key& key : track.keys) {
        if (key.value) key.value = Vec4(key.value->y);
    }
    clip.tracks.push_back(std::move(track));
}

void AddTracks(const XmlElement& element, Clip& clip) {
    ClipTrack track{element.where, element.Get<std::string>("target", "."), {}, {}, {}};
    // Looked up first so that a missing stagger stays empty, which is not the same as 0: even 0
    // makes the track play on the children.
    if (element.Find("stagger")) track.stagger = element.Require<float>("stagger");
    for (const XmlElement::Attribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        if (name == "target" || name == "stagger" || name == "delay" || name == "ease") continue;
        track.property = name;
        track.keys = ParseKeys(element, attribute);
        // The keys are in order with the delay already added, so checking the last one covers them
        // all.
        if (track.keys.back().time > clip.length.value_or(kNoLimit) + kTimeTolerance) {
            element.Fail(fmt::format("\"{}\" has a key after the end of the clip", name));
        }
        name == "offset" ? AddOffsetTracks(track, clip) : clip.tracks.push_back(track);
    }
}

void AddEvent(const XmlElement& element, Clip& clip) {
    element.AllowOnly({"name", "at", "argument"});
    Clip::Event event{{}, element.Require<std::string>("name"), element.Get<std::string>("argument", {})};
    if (element.Find("at")) event.time = element.Require<float>("at");
    if (event.time && (*event.time < 0 || *event.time > clip.length.value_or(kNoLimit))) element.FailValue("at");
    const auto timeOf = [](const Clip::Event& each) { return each.time.value_or(kNoLimit); };
    // Events without a time sort as infinity and so come last. The upper bound puts an event after
    // those of equal time, which keeps the order of the layout.
    clip.events.insert(std::ranges::upper_bound(clip.events, timeOf(event), {}, timeOf), event);
}

}  // namespace

const ClipTrack::Key& ClipTrack::KeyAt(double time) const {
    // Finds the first key that is still to come and steps back one. Of several keys at the same
    // time, the last one wins.
    const auto next = std::ranges::upper_bound(keys, time + kTimeTolerance, {}, &Key::time);
    return next == keys.begin() ? *next : *(next - 1);
}

Vec4 ClipTrack::ValueAt(double time) const {
    const Key& key = KeyAt(time);
    const Vec4 value = key.value.value_or(Vec4(0));
    // The second test covers a time before the first key, and one that `KeyAt` has rounded up to a
    // key just ahead; both would give a negative progress below.
    if (&key == &keys.back() || time <= key.time) return value;
    const Key& next = *(&key + 1);
    // The ease belongs to the key being approached. With linear keys 0 at 0 s and 10 at 2 s, 0.5 s
    // gives progress 0.25 and the value 2.5.
    const float progress = Evaluate(next.ease, static_cast<float>((time - key.time) / (next.time - key.time)));
    return value + (next.value.value_or(value) - value) * progress;
}

SceneObject* ClipTrack::TargetBelow(SceneObject& root) const {
    return target == "." ? &root : root.Search(target);
}

Clip Clip::Parse(const XmlElement& element) {
    element.AllowOnly({"name", "length", "loop"});
    Clip clip{element.Require<std::string>("name"), {}, element.Get("loop", false), {}, {}};
    // Must be set before the children are read, since they check their times against it.
    if (element.Find("length")) clip.length = element.Require<float>("length");
    if (clip.length.value_or(0) < 0) element.FailValue("length");
    for (const XmlElement& child : element.children) {
        if (child.tag != "track" && child.tag != "event") child.Fail("a clip holds only <track> and <event>");
        child.tag == "track" ? AddTracks(child, clip) : AddEvent(child, clip);
    }
    return clip;
}

double Clip::LengthOn(SceneObject& root) const {
    if (length) return *length;
    double last = 0;
    for (const Event& event : events) last = std::max(last, event.time.value_or(0));
    for (const ClipTrack& track : tracks) {
        // In a loop a stagger only shifts each child's phase.
        const SceneObject* parent = track.stagger && !loop ? track.TargetBelow(root) : nullptr;
        // Four children with a stagger of 0.1 or -0.1 add 0.3, the delay of the latest one. The
        // inner maximum keeps a target without children from shortening the clip.
        const double lag = parent ? std::abs(*track.stagger) * std::max(parent->ChildCount() - 1, 0) : 0;
        last = std::max(last, track.keys.back().time + lag);
    }
    return last;
}

}  // namespace lantern
