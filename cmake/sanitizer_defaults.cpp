// Linked into every program of a sanitized build, to quiet reports that are about system libraries.

extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:swrast_dri.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }

// A driver that is unloaded takes with it the pointers that keep its memory reachable.
int dlclose(void*) { return 0; }
}
