// In sanitizer builds a report exits with 3, so it can be told from a failed expectation (1) and a
// script or command-line error (2). ASAN_OPTIONS / UBSAN_OPTIONS given at run time still win.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEXHOUSE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEXHOUSE_ASAN 1
#endif

#ifdef HEXHOUSE_ASAN
extern "C" {
__attribute__((used, visibility("default"))) const char* __asan_default_options() { return "exitcode=3"; }
__attribute__((used, visibility("default"))) const char* __lsan_default_options() { return "exitcode=3"; }
__attribute__((used, visibility("default"))) const char* __ubsan_default_options() {
    return "exitcode=3:print_stacktrace=1";
}
}
#endif
