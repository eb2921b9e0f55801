/// The loopback server's library is not built with the thread checker, which therefore cannot see how its threads
/// hand each other their static tables. None of the game's code runs on those threads.
extern "C" const char* __tsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "race:libcpp-httplib.so\n";
}
