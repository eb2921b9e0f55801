/// Tells the leak checker, in a build that has one, what the system's libraries lose by themselves: fontconfig does so
/// while it reads its configuration, and Pango never lets go of the configuration that it is given.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n";
}

/// A list of the suppressions used would end up in the output of every program.
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}
