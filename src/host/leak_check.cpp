// Linked into every program that uses the host, and empty unless it is built with the address sanitizer.

#ifdef __SANITIZE_ADDRESS__

/// Keeps libraries loaded. Once the graphics driver is unloaded, the leak check cannot see the globals that hold its
/// memory, and reports that memory as lost. This way no leak has to be suppressed.
extern "C" int dlclose(void* /*library*/) { return 0; }

#endif
