// Linked into every program that uses the host, and empty unless it is built with the address sanitizer.

#ifdef __SANITIZE_ADDRESS__

/// Keeps libraries loaded. Once the graphics driver is unloaded, the leak check cannot see the globals that hold its
/// memory, and reports that memory as lost.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// The D-Bus library loses one buffer of its own when SDL starts its video and finds no session bus.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

/// A suppressed leak is expected, so it adds no lines to what the program says when it exits.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

#endif
