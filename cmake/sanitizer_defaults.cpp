// Linked into every program of the sanitize preset, so that one run by hand is checked as under ctest.

extern "C" {

/// The graphics driver keeps memory in its globals, which would read as leaked once it had been unloaded.
int dlclose(void*) { return 0; }

/// g++ 12's runtime guesses the bounds of a loaded library's thread-local storage. Now and then it guesses wrong, and
/// the leak checker crashes.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
