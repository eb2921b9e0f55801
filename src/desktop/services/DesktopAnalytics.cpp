/*
 * Turns calls to the analytics services into records of one shared log, each headed by its service
 * and the kind of call. Requests that expect an answer go through the dispatcher instead, so their
 * callbacks run after the request has returned. Ids come from `DeviceIdentity`, one for each named
 * purpose.
 */
#include "desktop/services/DesktopAnalytics.h"

#include "desktop/services/DeviceIdentity.h"
#include "desktop/services/ServiceLog.h"
#include "engine/host/Dispatcher.h"

namespace lantern {
namespace {

constexpr std::string_view kAttribution = "attribution";
constexpr std::string_view kEngineAnalytics = "engine_analytics";
constexpr std::string_view kAppAnalytics = "app_analytics";
constexpr std::string_view kCrashLog = "crash_log";

void Write(const ServiceLog::Record& record) {
    ServiceLog::Instance().Write(record);
}

// The id is fetched at once and copied into the job; only the callback waits.
void AnswerWithId(Owner owner, TextCallback callback, std::string_view purpose) {
    const std::string id = DeviceIdentity::Instance().IdFor(purpose);
    Dispatcher::Instance().Post(std::move(owner), [callback = std::move(callback), id] { callback(id); });
}

}  // namespace

void DesktopAttribution::Start(Config config) {
    // Keeping the handler is also what makes `Started` true.
    _attributionChanged = std::move(config.attributionChanged);
    Write({kAttribution,
           "start",
           "",
           {{"environment", config.production ? "production" : "sandbox"},
            {"log_level", config.verboseLog ? "verbose" : "info"}}});
}

void DesktopAttribution::RequestAdid(TextCallback callback) {
    AnswerWithId(this, std::move(callback), "attribution");
}

void DesktopAttribution::RequestAdvertisingId(TextCallback callback) {
    AnswerWithId(this, std::move(callback), "advertising");
}

void DesktopAttribution::TrackEvent(const Event& event) {
    // Stays empty for an event without revenue. One of 0.99 in USD adds "revenue" 0.99 and
    // "currency" "USD", apart from the callback parameters.
    EventDic revenue;
    if (event.revenue) revenue = {{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}};
    // The event's token takes the place that a name has in the other services' records.
    Write({kAttribution, ServiceLog::kEvent, event.token, event.callbackParameters, revenue});
}

void DesktopAttribution::SetPushToken(const std::string& token) {
    Write({kAttribution, "push_token", "", {{"token", token}}});
}

void DesktopAttribution::Deliver(Attribution attribution) {
    // The handler is looked up when the job runs, not now. Calling an empty `std::function`
    // throws, hence the need for an earlier `Start`.
    Dispatcher::Instance().Post(this,
                                [this, attribution = std::move(attribution)] { _attributionChanged(attribution); });
}

void DesktopEngineAnalytics::CustomEvent(std::string_view name, const EventDic& parameters) {
    Write({kEngineAnalytics, ServiceLog::kEvent, name, parameters});
}

void DesktopAppAnalytics::CheckDependencies(std::function<void(bool)> callback) {
    // There is nothing to check here, so the answer is always yes, but it still comes later,
    // through the dispatcher.
    Dispatcher::Instance().Post(this, [callback = std::move(callback)] { callback(true); });
}

void DesktopAppAnalytics::RequestInstanceId(TextCallback callback) {
    AnswerWithId(this, std::move(callback), "instance");
}

void DesktopAppAnalytics::LogEvent(std::string_view name, const EventDic& parameters) {
    Write({kAppAnalytics, ServiceLog::kEvent, name, parameters});
}

void DesktopAppAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    // The property becomes a single parameter: the name "level" with the value "7" is written as
    // "level": "7".
    Write({kAppAnalytics, "user_property", "", {{std::string(name), value}}});
}

void DesktopEventAnalytics::Start(SceneObject& /*host*/, const Token& token) {
    Write({ServiceLog::kEventAnalytics,
           "start",
           "",
           {{"mode", token.debugMode ? "debug" : "normal"}, {"time_zone", token.timeZone}}});
}

void DesktopEventAnalytics::EnableAutoTrack(int events) {
    Write({ServiceLog::kEventAnalytics, "auto_track", "", {{"events", events}}});
}

void DesktopEventAnalytics::SetDynamicSuperProperties(const std::string& /*appId*/, std::function<EventDic()> source) {
    // The source is kept rather than its result. A later source replaces this one, and the app id
    // makes no difference.
    _superProperties = std::move(source);
}

void DesktopEventAnalytics::Track(std::string_view name, const EventDic& properties) {
    if (_logs) Logger::Info("[EventAnalytics] {} {}", name, properties.ToJsonText());
    // The source is called for each event, so the record holds the super properties as they are at
    // that moment. They go in a field of their own and cannot overwrite a property of the same
    // name.
    Write({ServiceLog::kEventAnalytics, ServiceLog::kEvent, name, properties, _superProperties()});
}

void DesktopEventAnalytics::UserSet(const EventDic& properties) {
    Write({ServiceLog::kEventAnalytics, "user_set", "", properties});
}

void DesktopEventAnalytics::Flush() {
    // This class holds no events back, so a flush has nothing to send and only leaves its mark
    // among the records.
    Write({ServiceLog::kEventAnalytics, "flush"});
}

void DesktopSocial::Init(Action onComplete) {
    Dispatcher::Instance().Post(this, [this, onComplete = std::move(onComplete)] {
        // Set before the callback, which may itself ask `IsInitialized` and must hear yes.
        _initialized = true;
        onComplete();
    });
}

void DesktopSocial::ActivateApp() {
    Write({ServiceLog::kSocial, "activate"});
}

void DesktopSocial::LogAppEvent(std::string_view name) {
    Write({ServiceLog::kSocial, ServiceLog::kEvent, name});
}

void DesktopCrashLog::SetUserId(const std::string& id) {
    Write({kCrashLog, "user_id", "", {{"id", id}}});
}

void DesktopCrashLog::Log(const std::string& line) {
    Write({kCrashLog, "log", "", {{"text", line}}});
}

void DesktopCrashLog::RecordException(const std::exception& exception) {
    // Only the message is kept, not the exception's type.
    Write({kCrashLog, "exception", "", {{"text", exception.what()}}});
}

}  // namespace lantern
