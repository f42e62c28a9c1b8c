// Defaults the sanitizer runtimes read at start-up, so that a program of the
// sanitizer build behaves the same from ctest, from its own command line and
// during test discovery. Settings given in the environment still win.

extern "C" {

// The leaks let through are listed, with the reason for each, in the file.
const char* __lsan_default_options() { return "suppressions=" QUENZO_LEAK_SUPPRESSIONS; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}
