// Linked into every program of a sanitized build, to quiet reports that are about system libraries.

extern "C" {

const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\nleak:libfontconfig.so\nleak:swrast_dri.so\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
// The runtime finds the size of a dynamic TLS block by reading a header that this C library no
// longer writes before it. Whenever a block lands 16 bytes into a page, the leak check then reads
// a made-up range and crashes at exit. Such blocks are heap blocks reachable from the thread's own
// TLS, so they are scanned without that bookkeeping.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }

// A driver that is unloaded takes with it the pointers that keep its memory reachable.
int dlclose(void*) { return 0; }
}
