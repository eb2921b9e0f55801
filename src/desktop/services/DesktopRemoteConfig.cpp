/*
 * Serves configuration values from two layers: the active ones, and the game's defaults beneath
 * them. `Fetch` only parses its source into `_fetched`; values change when `Activate` makes that
 * the active set and writes it to a file. The constructor reads this file, so the last activated
 * values hold from the start of the next run.
 */
#include "desktop/services/DesktopRemoteConfig.h"

#include <set>
#include <system_error>

#include "core/config/Settings.h"
#include "core/lifecycle/DataFolder.h"
#include "core/util/FileUtil.h"
#include "core/util/JsonUtils.h"
#include "core/util/Util.h"
#include "engine/host/Dispatcher.h"
#include "services/http/WebRequest.h"

namespace lantern {
namespace {

/// As much as an answer from an address may hold, by the default of `WebRequest::maxBytes`.
constexpr std::size_t kLargestSource = std::size_t{1} << 20;
/// The values of the largest source, each written as a JSON string, which takes up to six bytes for one.
constexpr std::size_t kLargestKept = 8 * kLargestSource;

std::string KeptValuesPath() {
    return DataFolder::PathOf(DataFolder::kRemoteConfig);
}

}  // namespace

DesktopRemoteConfig::DesktopRemoteConfig() {
    // Without a readable file the active set is empty and the defaults answer alone.
    if (FileUtil::Exists(KeptValuesPath()))
        _active = Parse(Util::LoadByteFromPath(KeptValuesPath(), kLargestKept)).value_or(Values{});
}

void DesktopRemoteConfig::Fetch(std::function<void(bool)> callback) {
    const std::string source = RunInstance<Settings>().remoteConfig;
    // The "://" tells an address from a path: "values.json" has none and is read as a file.
    if (source.find("://") == std::string::npos) {
        return Dispatcher::Instance().Post(this, [this, source, callback = std::move(callback)] {
            // With no source, "{}" parses to an empty set. That counts as a success, and
            // activating it clears values kept from earlier runs. The file is read inside the job,
            // so the callback never runs within `Fetch`.
            callback(Accept(source.empty() ? "{}" : Util::LoadByteFromPath(source, kLargestSource)));
        });
    }
    WebRequest{.url = source}.Send(this, [this, callback = std::move(callback)](const WebResponse& response) {
        if (!response.Succeeded()) Logger::Warning("[RemoteConfig] {}", response.error);
        // After a failed request `Accept` is not called, so an earlier fetch stays ready to
        // activate.
        callback(response.Succeeded() && Accept(response.body));
    });
}

void DesktopRemoteConfig::Activate(Action onComplete) {
    Dispatcher::Instance().Post(this, [this, onComplete = std::move(onComplete)] {
        // Without a successful fetch nothing changes, and equal values spare the write.
        // `onComplete` runs in each case.
        if (_fetched && *_fetched != _active) {
            _active = *_fetched;
            Keep();
        }
        onComplete();
    });
}

std::optional<std::string> DesktopRemoteConfig::GetValue(std::string_view key) const {
    // With a default of "1" and an active "2" the answer is "2"; once the active set lacks the
    // key, it is "1" again.
    if (const auto active = _active.find(key); active != _active.end()) return active->second;
    return _defaults.Find(key) ? std::optional(_defaults.Text(key)) : std::nullopt;
}

std::vector<std::string> DesktopRemoteConfig::Keys() const {
    // The set merges keys found in both layers and returns them sorted.
    std::set<std::string> keys;
    for (const auto& [key, value] : _defaults) keys.insert(key);
    for (const auto& [key, value] : _active) keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::optional<DesktopRemoteConfig::Values> DesktopRemoteConfig::Parse(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    try {
        const JsonUtils::Value object = ReadJsonObject(*json);
        Values values;
        for (const auto& member : object.items()) {
            // A null counts as absent, so the default shows through: from {"a": 1, "b": null} only
            // "a" is taken.
            if (!member.value().is_null()) values[member.key()] = JsonUtils::TextOf(member.value());
        }
        return values;
    } catch (const std::invalid_argument& error) {
        Logger::Warning("[RemoteConfig] {}", error.what());
        return std::nullopt;
    }
}

bool DesktopRemoteConfig::Accept(const std::optional<std::string>& json) {
    // Assigned even when parsing fails, which drops an earlier fetch; `Activate` then leaves the
    // active values alone.
    _fetched = Parse(json);
    return _fetched.has_value();
}

void DesktopRemoteConfig::Keep() const {
    try {
        FileUtil::Replace(KeptValuesPath(), JsonUtils::DicToJson(_active));
    } catch (const std::system_error& error) {
        // A failed write affects only the next run; the new values are already active in memory.
        Logger::Warning("[RemoteConfig] {}", error.what());
    }
}

}  // namespace lantern
