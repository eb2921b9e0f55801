#pragma once

// What goes into a panel when it is pushed, and what comes back when it is popped.

#include <any>
#include <concepts>
#include <functional>
#include <optional>

#include "engine/scene/Lifetime.h"

namespace lantern {

struct IUIData {};

/// The base of every panel's open data. Records are plain values: `PanelPopGiftData{.Count = 3}`.
struct UIPanelData : IUIData {};

/// An open-data record of any class, or none.
class OpenData {
public:
    OpenData() = default;
    template <std::derived_from<IUIData> Record>
    OpenData(Record record) : _record(std::move(record)) {}

    bool Empty() const { return !_record.has_value(); }
    /// None when it holds another class.
    template <class Record>
    Record* As() {
        return std::any_cast<Record>(&_record);
    }

private:
    std::any _record;
};

/// The player's answer to a pop-up that asks something; nothing when it was closed without one.
using PanelResult = std::optional<bool>;

/// What the opener wants done when the panel is popped: `{this, [this](PanelResult result) { ... }}`.
/// The callback may also take nothing. It is not called once its owner has ended.
class PoppedAction {
public:
    PoppedAction() = default;
    PoppedAction(Owner owner, std::function<void(PanelResult)> callback)
        : _owner(std::move(owner)), _callback(std::move(callback)) {}
    PoppedAction(Owner owner, std::function<void()> callback) : _owner(std::move(owner)) {
        if (callback) _callback = [callback = std::move(callback)](PanelResult) { callback(); };
    }

    explicit operator bool() const { return _callback && _owner.Alive(); }
    void operator()(PanelResult result = {}) const {
        if (*this) _callback(result);
    }

private:
    Owner _owner = Owner::Run();
    std::function<void(PanelResult)> _callback;
};

}  // namespace lantern
