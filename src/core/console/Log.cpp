/*
 * Listens to the logger from `Awake` to `OnDestroy` and keeps the messages in a list that `_mutex`
 * guards, since they may come from other threads. `Update` refreshes the time used for stamps and
 * makes the window on its first run.
 */
#include "core/console/Log.h"

#include "core/config/TestManager.h"
#include "core/console/LogWindow.h"
#include "engine/host/Clock.h"

namespace lantern {

void Log::Awake() {
    DrovMonoSingleton::Awake();
    _now = Clock::Now();
    _listener = Logger::AddListener([this](LogType type, std::string_view text) { Capture(type, text); });
}

void Log::Start() {
    if (TestManager::Instance().product) SetEnabled(false);
}

void Log::Update() {
    _now = Clock::Now();
    if (!_window) _window = SceneObject::Create("Console").AddComponent<LogWindow>().Object();
    _window->SetActive(IsShowLog);
}

void Log::OnDisable() {
    // Hides the list only: the listener stays, so messages are still captured while `IsShowLog`
    // holds.
    if (_window) _window->SetActive(false);
}

void Log::OnDestroy() {
    DrovMonoSingleton::OnDestroy();
    Logger::RemoveListener(_listener);
}

void Log::Capture(LogType type, std::string_view text) {
    if (!IsShowLog) return;
    const std::string stamp = type == LogType::Exception ? _now.load().Format("[%H:%M:%S]") : "";
    const std::scoped_lock lock(_mutex);
    _messages.push_back({stamp + std::string(text), type});
    if (_messages.size() > MaxMessage) _messages.pop_front();
    // Goes on counting when the list is full at 100, so a reader can still tell that something new
    // came.
    ++_captured;
}

std::deque<LogInfo> Log::Messages() const {
    const std::scoped_lock lock(_mutex);
    return _messages;
}

}  // namespace lantern
