#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Signal.h"
#include "engine/scene/Component.h"

namespace lantern {

class Channels;
struct Clip;

/// What the components that play <clip>s share: the clips, their events and their clock. An idle one costs nothing.
class ClipPlayer : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    float speed = 1;
    /// Each clip event, by name and argument, after it has been sent to the object as a message.
    Signal<std::string_view, std::string_view> EventRaised;

    /// Calls `action` at each clip event of that name.
    ListenerId OnEvent(Owner owner, std::string name, Action action);

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Whether any of its clips raises that event.
    bool HasEvent(std::string_view name) const;
    /// In seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;
    /// For a `CheckLayout`: throws unless there is such a clip and it raises these events.
    void RequireClip(std::string_view name, std::initializer_list<std::string_view> events = {}) const;

    void Describe(Fields& fields) override;
    /// A clip replaces an earlier one of its name, so a layout can restyle one that it uses.
    void Load(const XmlElement& data) override;
    void CheckLayout() const override;

protected:
    /// Returns whether more frames are needed.
    virtual bool Advance(double seconds) = 0;
    /// Has `Advance` called each frame until it returns false or the component is disabled.
    void KeepTicking();

    const Clip* FindClip(std::string_view name) const;
    /// Reports an unknown name as a fault.
    const Clip* ExpectClip(std::string_view name) const;
    const Clip* FirstClip() const { return _clips.empty() ? nullptr : _clips.front().get(); }

private:
    friend class Playback;
    class Ticker;

    void Raise(std::string_view name, std::string_view argument);

    std::vector<std::shared_ptr<const Clip>> _clips;
    std::unique_ptr<Channels> _channels;
    bool _ticking = false;
    bool _wantsTick = false;
};

}  // namespace lantern
