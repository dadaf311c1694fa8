// The GL driver and the sound libraries that SDL loads are unloaded again when it shuts down, and the leak checker
// can then no longer say whose memory is left over at exit. In this test program libraries stay loaded instead, so
// the checker names the system library a leak comes from, and the checks can leave those out by name.
#include <dlfcn.h>

extern "C" int dlclose(void*) {
    return 0;
}
