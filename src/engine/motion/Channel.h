#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Clip.h"
#include "engine/scene/Lifetime.h"

namespace lantern {

/// One property of one object, as the clips of one player see it.
class Channel {
public:
    explicit Channel(Owner subject) : _subject(std::move(subject)) {}
    virtual ~Channel() = default;

    /// Throws, with the track's file and line, unless `track` can play on `object`.
    static void Check(const ClipTrack& track, SceneObject& object);

    /// Nothing else may be called once it is not.
    bool Alive() const { return _subject.Alive(); }
    virtual Vec4 Get() = 0;
    virtual void Set(Vec4 value) = 0;
    /// Whether it takes values between keys; if not, it is given the keys themselves.
    virtual bool Blends() const { return true; }
    virtual void SetKey(const ClipTrack::Key& key) { Set(key.value.value_or(Vec4(0))); }

    /// The first user notes the value that the property has while no clip drives it.
    void AddUser() {
        if (_users++ == 0) _rest = Get();
    }
    void RemoveUser() { --_users; }
    Vec4 Rest() const { return _rest; }

private:
    Owner _subject;
    Vec4 _rest{0};
    int _users = 0;
};

/// The channels that one player has opened so far.
class Channels {
public:
    /// Throws when the object has no such property.
    std::shared_ptr<Channel> Open(const ClipTrack& track, SceneObject& object);

private:
    struct Entry {
        const SceneObject* object;
        std::string property;
        std::shared_ptr<Channel> channel;
    };
    std::vector<Entry> _entries;
};

}  // namespace lantern
