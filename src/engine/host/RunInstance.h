#pragma once

namespace lantern {

namespace detail {
template <class T>
inline T* runInstance = nullptr;

void AtEndOfRun(void (*release)());
/// Releases every run instance, newest first.
void EndRun();
}  // namespace detail

/// The one `T` of this run: made on first use, on the main thread, and destroyed with the `Engine`.
/// All run-wide state lives here, so that a new engine starts from nothing.
template <class T>
T& RunInstance() {
    if (!detail::runInstance<T>) {
        detail::runInstance<T> = new T();
        detail::AtEndOfRun([] {
            delete detail::runInstance<T>;
            detail::runInstance<T> = nullptr;
        });
    }
    return *detail::runInstance<T>;
}

}  // namespace lantern
