#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "core/status/StatusCodec.h"
#include "core/status/StatusFile.h"

namespace lantern {

/// The status file's image in memory: typed values under text keys, written through on every change.
class StatusStore {
public:
    /// One key's place. Its address holds for the life of the store.
    class Slot {
    public:
        /// The value, if it has been read or assigned as a `T`.
        template <class T>
        const T* Peek() const {
            return std::any_cast<T>(&_value);
        }

    private:
        friend class StatusStore;
        std::string _quotedKey;
        /// Kept so that a write encodes only what has changed. Empty while the key is absent.
        std::string _json;
        std::any _value;
    };

    /// With a `check`, a file that it finds damaged is replaced by the second copy, or by what it left of them.
    explicit StatusStore(const std::string& folder, const FileCalls& calls = FileCalls::System(),
                         StatusFile::Check check = nullptr);

    /// A key that is absent or holds another type takes the default, which reaches the disk with the next write.
    template <class T>
    T Load(std::string_view key, const T& defaultValue) {
        Slot& slot = SlotOf(key);
        if (!slot.Peek<T>()) Put(slot, StatusCodec::Decode<T>(slot._json).value_or(defaultValue));
        return *slot.Peek<T>();
    }

    template <class T>
    void Save(std::string_view key, const T& value) {
        Put(SlotOf(key), value);
        Write();
    }

    void Delete(std::string_view key);
    void StopSaving() { _file.Close(); }
    /// These nest; see `StatusBatch`.
    void HoldWrites() { ++_holds; }
    void ReleaseWrites();

    Slot& SlotOf(std::string_view key);
    /// The bytes that a write puts in the file.
    std::string Image() const;

private:
    template <class T>
    static void Put(Slot& slot, const T& value) {
        slot._json = StatusCodec::Encode(value);
        slot._value = value;
    }

    void Write();

    StatusFile _file;
    std::map<std::string, Slot, std::less<>> _slots;
    int _holds = 0;
    bool _unwritten = false;
};

}  // namespace lantern
