/*
 * Gives clips one way to read and write whatever a track names, as a Vec4 or, for values not made
 * of floats, as a key's text. MakeChannel picks the kind of channel from the property's name,
 * Check tests a track's keys, and Channels::Open hands out one shared channel for each object and
 * property. A channel keeps plain references to its target and is tied to the target's lifetime
 * through UntilDestroyed; Open drops those no longer alive.
 */
#include "engine/motion/Channel.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/host/Logger.h"
#include "engine/motion/Property.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

namespace lantern {
namespace {

class PoseChannel final : public Channel {
public:
    PoseChannel(SceneObject& object, const PoseProperty& property)
        : Channel(object.UntilDestroyed()), _object(object), _property(property) {}

    Vec4 Get() override { return _property.get(_object); }
    void Set(Vec4 value) override { _property.set(_object, value); }

private:
    SceneObject& _object;
    const PoseProperty& _property;
};

/// A distance from wherever the layout or the code last put the object.
class OffsetChannel final : public Channel {
public:
    OffsetChannel(SceneObject& object, std::string_view axis)
        : Channel(object.UntilDestroyed()), _position(object, *PoseProperty::Find(axis)), _home(_position.Get().x) {}

    Vec4 Get() override {
        constexpr float kRounding = 1e-3f;
        // With home 100 and offset 20 the object belongs at 120. Found at 300, it was moved by
        // something else, so 300 becomes the home and the offset 0. The tolerance absorbs float
        // rounding.
        if (const float now = _position.Get().x; std::abs(now - (_home + _offset)) > kRounding) {
            _home = now;
            _offset = 0;
        }
        return Vec4(_offset);
    }

    void Set(Vec4 value) override {
        // Called for its check: a move since the last time has to become the new home before the
        // offset is added, or this would undo it.
        Get();
        _offset = value.x;
        _position.Set(Vec4(_home + _offset));
    }

private:
    // Declared before the home, whose initial value is read through it.
    PoseChannel _position;
    float _home;
    float _offset = 0;
};

class ActiveChannel final : public Channel {
public:
    explicit ActiveChannel(SceneObject& object) : Channel(object.UntilDestroyed()), _object(object) {}

    bool Blends() const override { return false; }
    Vec4 Get() override { return Vec4(_object.ActiveSelf() ? 1 : 0); }
    void Set(Vec4 value) override { _object.SetActive(value.x != 0); }

private:
    SceneObject& _object;
};

class AlphaChannel final : public Channel {
public:
    explicit AlphaChannel(Component& fader) : Channel(fader.UntilDestroyed()), _fader(fader) {}

    Vec4 Get() override { return Vec4(AlphaOf(_fader)); }
    void Set(Vec4 value) override { SetAlphaOf(_fader, value.x); }

private:
    Component& _fader;
};

/// A value that a component lists in `Describe`. One that is not made of floats jumps from key to key.
class FieldChannel final : public Channel {
public:
    FieldChannel(Component& component, const Field& field)
        : Channel(component.UntilDestroyed()), _component(component), _field(field) {}

    bool Blends() const override { return _field.floatCount > 0; }

    Vec4 Get() override {
        Vec4 value(0);
        // A field of one float fills x and leaves the rest 0; floatCount may not exceed the four
        // floats of the value.
        std::memcpy(&value, _field.address, sizeof(float) * _field.floatCount);
        return value;
    }

    void Set(Vec4 value) override {
        if (!Blends()) return;
        std::memcpy(_field.address, &value, sizeof(float) * _field.floatCount);
        _component.OnFieldsChanged();
    }

    void SetKey(const ClipTrack::Key& key) override {
        if (!_field.parse(key.text, _field.address)) {
            Logger::Fault(fmt::format("a clip cannot set {} to \"{}\"", _field.name, key.text));
        }
        _component.OnFieldsChanged();
    }

private:
    Component& _component;
    // A copy, because the Fields it was found in lasts for one pass of the loop in OpenField.
    Field _field;
};

[[noreturn]] void Fail(const ClipTrack& track, std::string_view message) {
    throw std::runtime_error(fmt::format("{}: the track \"{}\" {}", track.where, track.property, message));
}

/// "Component.field", or the field of whichever component has it, as with "color" and "sprite".
std::shared_ptr<Channel> OpenField(const ClipTrack& track, SceneObject& object) {
    const std::string_view property = track.property;
    const std::size_t dot = property.find('.');
    for (const auto& component : object.Components()) {
        // For "Image.color" the dot is at 5: only an Image is searched, for color. Without a dot
        // the first component with that field wins.
        if (dot != property.npos && ComponentTypes::NameOf(*component) != property.substr(0, dot)) continue;
        const Fields fields = Fields::Of(*component);
        const Field* field = fields.Find(dot == property.npos ? property : property.substr(dot + 1));
        if (field) return std::make_shared<FieldChannel>(*component, *field);
    }
    Fail(track, "names no property of " + object.Name());
}

std::shared_ptr<Channel> MakeChannel(const ClipTrack& track, SceneObject& object) {
    const std::string_view property = track.property;
    if (const PoseProperty* pose = PoseProperty::Find(property)) return std::make_shared<PoseChannel>(object, *pose);
    if (property == "dx" || property == "dy") return std::make_shared<OffsetChannel>(object, property.substr(1));
    if (property == "active") return std::make_shared<ActiveChannel>(object);
    if (property == "alpha") return std::make_shared<AlphaChannel>(FaderOf(object));
    return OpenField(track, object);
}

}  // namespace

void Channel::Check(const ClipTrack& track, SceneObject& object) {
    // Opening "alpha" may add a group, which a clip that never plays should not cost.
    const bool numeric =
        track.property == "alpha" || track.property == "active" || MakeChannel(track, object)->Blends();
    for (const ClipTrack::Key& key : track.keys) {
        SpriteRef sprite;
        // A numeric track needs a number in every key. Text is tried out for sprite only; SetKey
        // reports other bad text when the key is set.
        const bool valid = numeric ? key.value.has_value() : track.property != "sprite" || ParseValue(key.text, sprite);
        if (!valid) Fail(track, fmt::format("cannot be \"{}\"", key.text));
    }
}

std::shared_ptr<Channel> Channels::Open(const ClipTrack& track, SceneObject& object) {
    // A new object can get the address of a destroyed one, so dead entries go before the search
    // compares addresses.
    std::erase_if(_entries, [](const Entry& entry) { return !entry.channel->Alive(); });
    for (const Entry& entry : _entries) {
        // Sharing matters to OffsetChannel: two with their own home would each take the other's
        // move for a new home.
        if (entry.object == &object && entry.property == track.property) return entry.channel;
    }
    const auto channel = MakeChannel(track, object);
    _entries.push_back({&object, track.property, channel});
    return channel;
}

}  // namespace lantern
