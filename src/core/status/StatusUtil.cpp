/*
 * Gives each listed key a typed getter, setter and default, all expanded from the key list, and
 * offers access by name beside them. The state lives in one RunStatus, whose store reads and
 * checks the file before the defaults of absent keys are entered. Getters go through a table of
 * slots, while setters bring numbers into range and save through the store, which writes the file.
 */
#include "core/status/StatusUtil.h"

#include <stdexcept>

#include "core/lifecycle/DataFolder.h"
#include "core/status/StatusCodec.h"
#include "core/status/StatusSchema.h"
#include "core/status/StatusStore.h"
#include "engine/host/Device.h"
#include "engine/host/RunInstance.h"

namespace lantern {
namespace {

// Numbers follow the order of the list and serve only as indexes into the slot table; the file
// knows keys by name, so they are never stored.
enum class Key : size_t {
#define LANTERN_NUMBER_KEY(Type, Name, initial) Name,
    LANTERN_STATUS_KEYS(LANTERN_NUMBER_KEY)
#undef LANTERN_NUMBER_KEY
        Count
};

const std::string& StatusFolder() {
    if (Device::Current().dataFolder.empty()) throw std::logic_error("the device has no data folder");
    return DataFolder::Path();
}

struct RunStatus {
    RunStatus() { StatusSchema::Complete(store); }

    // This initializer runs before the constructor's body, so Complete finds the file's members
    // already in place and fills in just what is absent.
    StatusStore store{StatusFolder(), FileCalls::System(), &StatusSchema::Clean};
    /// Spares the listed keys the search by name.
    StatusStore::Slot* slots[static_cast<size_t>(Key::Count)] = {};
};

template <class T>
T ReadListed(Key key, const char* name, T (*initial)()) {
    RunStatus& status = RunInstance<RunStatus>();
    StatusStore::Slot*& slot = status.slots[static_cast<size_t>(key)];
    // Looked up once and then kept, which works because a slot's address holds for the life of the
    // store.
    if (!slot) slot = &status.store.SlotOf(name);
    // Misses, for instance, after the key was loaded by name as another type; Load then decodes
    // the slot's text again or takes the default.
    if (const T* value = slot->Peek<T>()) return *value;
    return status.store.Load(name, initial());
}

template <class T>
void SaveDecoded(std::string_view key, std::string_view json) {
    const std::optional<T> value = StatusCodec::Decode<T>(json);
    // Thrown before anything is saved, so the old value stands. A number of the right type but out
    // of range is moved instead: 0 for TrophyIndex is saved as 1.
    if (!value) throw std::invalid_argument("not a value of the status key " + std::string(key));
    StatusUtil::Save(key, StatusSchema::Bounded(key, *value));
}

}  // namespace

#define LANTERN_DEFINE_KEY(Type, Name, initial)                   \
    Type StatusConfig::Name() {                                   \
        return initial;                                           \
    }                                                             \
    Type StatusUtil::Name() {                                     \
        return ReadListed(Key::Name, #Name, &StatusConfig::Name); \
    }                                                             \
    void StatusUtil::Set##Name(const Type& value) {               \
        Save(#Name, StatusSchema::Bounded(#Name, value));         \
    }
LANTERN_STATUS_KEYS(LANTERN_DEFINE_KEY)
#undef LANTERN_DEFINE_KEY

StatusStore& StatusUtil::Cache() {
    return RunInstance<RunStatus>().store;
}

template <class T>
T StatusUtil::Load(std::string_view key, const T& defaultValue) {
    return Cache().Load(key, defaultValue);
}

// Unlike the setters and SetFromJson, this does not bring numbers into range.
template <class T>
void StatusUtil::Save(std::string_view key, const T& value) {
    Cache().Save(key, value);
}

#define LANTERN_INSTANTIATE(Type)                                  \
    template Type StatusUtil::Load(std::string_view, const Type&); \
    template void StatusUtil::Save(std::string_view, const Type&);
LANTERN_STATUS_TYPES(LANTERN_INSTANTIATE)
#undef LANTERN_INSTANTIATE

void StatusUtil::Delete(std::string_view key) {
    // A listed key stays in the file, where its absence would be damage.
#define LANTERN_RESET_KEY(Type, Name, initial) \
    if (key == #Name) return Set##Name(StatusConfig::Name());
    LANTERN_STATUS_KEYS(LANTERN_RESET_KEY)
#undef LANTERN_RESET_KEY
    Cache().Delete(key);
}

// Later changes still reach memory, but the closed file drops their writes.
void StatusUtil::StopSaving() {
    Cache().StopSaving();
}

std::string StatusUtil::ToJson() {
// The getters are called for their effect on the store: a listed key without a value takes its
// default before the image is made.
#define LANTERN_ENTER_KEY(Type, Name, initial) Name();
    LANTERN_STATUS_KEYS(LANTERN_ENTER_KEY)
#undef LANTERN_ENTER_KEY
    return Cache().Image();
}

void StatusUtil::SetFromJson(std::string_view key, std::string_view json) {
#define LANTERN_MATCH_KEY(Type, Name, initial) \
    if (key == #Name) return SaveDecoded<Type>(key, json);
    LANTERN_STATUS_KEYS(LANTERN_MATCH_KEY)
#undef LANTERN_MATCH_KEY
    throw std::invalid_argument("there is no status key " + std::string(key));
}

}  // namespace lantern
