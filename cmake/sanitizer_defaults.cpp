// Linked into every program of the sanitize preset, so that one run by hand is checked as under ctest.

extern "C" {

/// The graphics driver keeps memory in its globals, which would read as leaked once it had been unloaded.
int dlclose(void*) { return 0; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
