/*
 * Implements the game's analytics and crash log clients so that calls end in local records. The
 * classes that answer through callbacks are also a `Lifetime`, since they pass themselves as the
 * owner of the jobs they post. The others only write and need no owner. What little state there is
 * lives in memory and starts afresh with each object.
 */
#pragma once

// The analytics services and the crash log on a desktop: each writes what it is given to the `ServiceLog`. App tokens
// and app ids are left out.

#include "services/analytics/AnalyticClients.h"
#include "services/remote/RemoteClients.h"

namespace lantern {

// `Start` supplies the handler that `Deliver` calls later. Ids, events and push tokens do not
// depend on it.
class DesktopAttribution : public AttributionClient, public Lifetime {
public:
    void Start(Config config) override;
    void RequestAdid(TextCallback callback) override;
    void RequestAdvertisingId(TextCallback callback) override;
    void TrackEvent(const Event& event) override;
    void SetPushToken(const std::string& token) override;

    // True once `Start` has been given a handler that can be called; ask this before `Deliver`.
    bool Started() const { return static_cast<bool>(_attributionChanged); }
    /// Reports an attribution on the next frame, as the service's server would. It must have started.
    void Deliver(Attribution attribution);

private:
    std::function<void(const Attribution&)> _attributionChanged;
};

class DesktopEngineAnalytics : public EngineAnalyticsClient {
public:
    void CustomEvent(std::string_view name, const EventDic& parameters) override;
};

// Events and properties are written whether or not `CheckDependencies` has been called.
class DesktopAppAnalytics : public AppAnalyticsClient, public Lifetime {
public:
    void CheckDependencies(std::function<void(bool)> callback) override;
    void RequestInstanceId(TextCallback callback) override;
    void LogEvent(std::string_view name, const EventDic& parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

// `Track` works without an earlier `Start`, as neither the log switch nor the super properties
// depend on it.
class DesktopEventAnalytics : public EventAnalyticsClient {
public:
    void Start(SceneObject& host, const Token& token) override;
    // Governs only the extra line that `Track` writes through `Logger`; the record in the
    // `ServiceLog` is written either way.
    void EnableLog(bool enabled) override { _logs = enabled; }
    void EnableAutoTrack(int events) override;
    void SetDynamicSuperProperties(const std::string& appId, std::function<EventDic()> source) override;
    void Track(std::string_view name, const EventDic& properties) override;
    void UserSet(const EventDic& properties) override;
    void Flush() override;

private:
    // Starts as a function that returns nothing to add, so `Track` can call it without a check. A
    // replacement must be callable too.
    std::function<EventDic()> _superProperties = [] { return EventDic{}; };
    bool _logs = false;
};

class DesktopSocial : public SocialClient, public Lifetime {
public:
    void Init(Action onComplete) override;
    // Still false right after `Init` returns; it turns true when the posted job runs.
    bool IsInitialized() const override { return _initialized; }
    void ActivateApp() override;
    void LogAppEvent(std::string_view name) override;

private:
    bool _initialized = false;
};

// Keeps no state: the user id is a record like the others and is not added to later lines.
class DesktopCrashLog : public CrashLogClient {
public:
    void SetUserId(const std::string& id) override;
    void Log(const std::string& line) override;
    void RecordException(const std::exception& exception) override;
};

}  // namespace lantern
