#pragma once

// What the game needs of each analytics service's client library; the app plugs them into their `Seam`. All are called
// on the main thread, and answer there on a later frame, never inside the call.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Signal.h"
#include "services/EventDic.h"

namespace lantern {

class SceneObject;

using TextCallback = std::function<void(const std::string&)>;

/// Finds out which advertisement brought the player, and credits events to it.
class AttributionClient {
public:
    struct Attribution {
        std::optional<std::string> trackerName, trackerToken, network, campaign, adgroup, creative, clickLabel;
    };
    struct Config {
        std::string appToken;
        /// Otherwise the sandbox.
        bool production = true;
        bool verboseLog = false;
        /// Tried in this order.
        std::vector<std::string> domains;
        bool useSubdomains = true;
        bool dataResidency = false;
        std::function<void(const Attribution&)> attributionChanged;
    };
    struct Revenue {
        double amount = 0;
        std::string currency;
    };
    struct Event {
        std::string token;
        /// Texts only.
        EventDic callbackParameters;
        std::optional<Revenue> revenue;
    };

    virtual ~AttributionClient() = default;
    virtual void Start(Config config) = 0;
    /// Asks for the service's id of this device.
    virtual void RequestAdid(TextCallback callback) = 0;
    virtual void RequestAdvertisingId(TextCallback callback) = 0;
    virtual void TrackEvent(const Event& event) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

/// The analytics that come with the engine.
class EngineAnalyticsClient {
public:
    static constexpr int kMaxParameters = 10;

    virtual ~EngineAnalyticsClient() = default;
    virtual void CustomEvent(std::string_view name, const EventDic& parameters) = 0;
};

/// App analytics. Its library also carries remote configuration, push messages and the crash log.
class AppAnalyticsClient {
public:
    virtual ~AppAnalyticsClient() = default;
    /// Answers whether the library, with all four of its services, can be used on this device.
    virtual void CheckDependencies(std::function<void(bool available)> callback) = 0;
    /// A failed request calls nothing.
    virtual void RequestInstanceId(TextCallback callback) = 0;
    /// The values are 64-bit integers, doubles and texts only.
    virtual void LogEvent(std::string_view name, const EventDic& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// Event analytics, which takes values of every type as they are.
class EventAnalyticsClient {
public:
    enum AutoTrackEvent { AppStart = 1, AppEnd = 2, Crash = 16, Install = 32 };
    struct Token {
        std::string appId;
        std::string serverUrl;
        bool debugMode = false;
        std::string timeZone;
    };

    virtual ~EventAnalyticsClient() = default;
    /// `host` lasts the run and carries whatever component the client needs.
    virtual void Start(SceneObject& host, const Token& token) = 0;
    virtual void EnableLog(bool enabled) = 0;
    /// Takes a sum of `AutoTrackEvent` values.
    virtual void EnableAutoTrack(int events) = 0;
    /// `source` is asked with each event, on the main thread.
    virtual void SetDynamicSuperProperties(const std::string& appId, std::function<EventDic()> source) = 0;
    virtual void Track(std::string_view name, const EventDic& properties) = 0;
    virtual void UserSet(const EventDic& properties) = 0;
    virtual void Flush() = 0;
};

/// A social network's app events.
class SocialClient {
public:
    virtual ~SocialClient() = default;
    virtual void Init(Action onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

}  // namespace lantern
