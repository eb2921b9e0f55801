/*
 * Holds each key as a slot with its JSON text and, once loaded or assigned, its typed value. The
 * constructor fills in just the text; a later change sends an image of all present keys to the
 * file, unless writes are held.
 */
#include "core/status/StatusStore.h"

namespace lantern {

StatusStore::StatusStore(const std::string& folder, const FileCalls& calls, StatusFile::Check check)
    : _file(folder, calls) {
    for (auto& [key, json] : _file.Read(check)) SlotOf(key)._json = std::move(json);
    // This write sets the damaged file aside, so that the next start does not find it again.
    if (_file.IsDamaged()) Write();
}

void StatusStore::Delete(std::string_view key) {
    // The emptied slot stays in the map, because callers may keep its address.
    Slot& slot = SlotOf(key);
    slot._json.clear();
    slot._value.reset();
    Write();
}

void StatusStore::Write() {
    // With two holds, the first release gets here with a count of 1 and marks the write again; the
    // second performs it.
    _unwritten = _holds > 0;
    if (!_unwritten) _file.Write(Image());
}

void StatusStore::ReleaseWrites() {
    --_holds;
    if (_unwritten) Write();
}

StatusStore::Slot& StatusStore::SlotOf(std::string_view key) {
    if (const auto found = _slots.find(key); found != _slots.end()) return found->second;
    Slot& slot = _slots[std::string(key)];
    slot._quotedKey = StatusCodec::Encode(std::string(key));
    return slot;
}

std::string StatusStore::Image() const {
    std::string image = "{";
    const char* separator = "\n";
    for (const auto& [key, slot] : _slots) {
        if (slot._json.empty()) continue;
        image.append(separator).append(slot._quotedKey).append(": ").append(slot._json);
        separator = ",\n";
    }
    image.append("\n}\n");
    return image;
}

}  // namespace lantern
