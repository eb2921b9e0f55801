#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "engine/scene/Geometry.h"

namespace lantern {

class SceneObject;
struct XmlElement;

/// The keys of one property of one object, or of each of its children.
struct ClipTrack {
    struct Key {
        double time = 0;
        /// How the value arrives here from the key before.
        Ease ease = Ease::Linear;
        /// None for a value that cannot be blended, such as a sprite's name.
        std::optional<Vec4> value;
        std::string text;
    };

    std::string where;
    std::string target;
    std::string property;
    /// With a value the track plays on each child of the target, this much later than on the one before.
    std::optional<double> stagger;
    std::vector<Key> keys;

    /// The last key reached by `time`; before the first key, that one.
    const Key& KeyAt(double time) const;
    Vec4 ValueAt(double time) const;
    /// Nothing when it is missing.
    SceneObject* TargetBelow(SceneObject& root) const;
};

/// A parsed <clip>: key-frame tracks and named events, shared by all objects of a layout.
struct Clip {
    struct Event {
        /// None for the clip's end.
        std::optional<double> time;
        std::string name;
        std::string argument;
    };

    std::string name;
    std::optional<double> length;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    /// In time order.
    std::vector<Event> events;

    /// Throws with the file and line of a mistake.
    static Clip Parse(const XmlElement& element);

    /// The stated length, or else the time of the last key or event, which a stagger makes depend on `root`.
    double LengthOn(SceneObject& root) const;
};

}  // namespace lantern
