#pragma once

#include <cstdint>
#include <memory>

namespace lantern {

class Owner;
template <class T>
class Ref;

/// Something that can own work (tweens, tasks, delays, subscriptions) and be pointed at by a `Ref`.
/// Scene objects and components are lifetimes; a plain class derives from it or keeps one as a member.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { _record->alive = false; }

    /// Ends all work owned so far. Work started afterwards runs as usual.
    void EndOwnedWork() { ++_record->epoch; }
    /// An owner that outlasts `EndOwnedWork`: for wiring made once in `Awake` on an object that is pooled.
    Owner UntilDestroyed() const;

private:
    friend class Owner;
    template <class T>
    friend class Ref;

    struct Record {
        bool alive = true;
        std::uint32_t epoch = 1;
    };
    std::shared_ptr<Record> _record = std::make_shared<Record>();
};

/// Whom a piece of work belongs to. Pass `this`. Work whose owner has ended never runs again, so its callbacks may
/// capture what the owner keeps alive. It may be copied to any thread, but only the main thread may ask `Alive`.
class Owner {
public:
    Owner(const Lifetime& lifetime) : _record(lifetime._record), _epoch(_record->epoch) {}
    Owner(const Lifetime* lifetime) : Owner(*lifetime) {}
    template <class T>
    Owner(const Ref<T>& lifetime) : Owner(static_cast<const Lifetime&>(*lifetime)) {}

    /// For work that captures nothing, or only what lives as long as the engine.
    static Owner Run() { return {}; }

    bool Alive() const { return !_record || (_record->alive && (_epoch == kAnyEpoch || _epoch == _record->epoch)); }
    /// Whether both stand for the same lifetime.
    bool operator==(const Owner& other) const { return _record == other._record; }

private:
    friend class Lifetime;
    static constexpr std::uint32_t kAnyEpoch = 0;
    Owner() = default;

    std::shared_ptr<const Lifetime::Record> _record;
    std::uint32_t _epoch = kAnyEpoch;
};

inline Owner Lifetime::UntilDestroyed() const {
    Owner owner(*this);
    owner._epoch = Owner::kAnyEpoch;
    return owner;
}

[[noreturn]] void ThrowEmptyRef();

/// A checked weak handle. It reads as null once its target is destroyed, and throws when followed while null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _record(target ? static_cast<const Lifetime*>(target)->_record : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
        requires std::is_convertible_v<Derived*, T*>
    Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return _record && _record->alive ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowEmptyRef();
        return *_target;
    }

private:
    T* _target = nullptr;
    std::shared_ptr<const Lifetime::Record> _record;
};

}  // namespace lantern
