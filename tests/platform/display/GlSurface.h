// An offscreen GL ES 2 surface with a stencil on the test display, for the tests that draw through real GL:
// one per size for the whole test program. The display stays open to the end, since closing it unloads the
// driver, whose own allocations would then read as leaks of unknown code.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <EGL/egl.h>
#include <X11/Xlib.h>
#undef None  // an X word that the engine's headers use as a name

#include "VirtualDisplay.h"

namespace testing_support {

class GlSurface {
public:
    // The surface of this size, made current; `why()` says what is missing when there is none.
    static GlSurface& shared(int width, int height) {
        static std::map<std::pair<int, int>, GlSurface> surfaces;
        auto [it, made] = surfaces.try_emplace({width, height});
        if (made) it->second.open(width, height);
        it->second.makeCurrent();
        return it->second;
    }
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    void open(int width, int height) {
        if (auto missing = missingDisplay()) return fail(*missing);
        static Display* x = XOpenDisplay(nullptr);
        if (!x) return fail("the display cannot be opened");
        egl_ = eglGetDisplay(reinterpret_cast<EGLNativeDisplayType>(x));
        if (egl_ == EGL_NO_DISPLAY || !eglInitialize(egl_, nullptr, nullptr)) return fail("no EGL on the display");
        eglBindAPI(EGL_OPENGL_ES_API);
        const EGLint wanted[] = {EGL_SURFACE_TYPE,
                                 EGL_PBUFFER_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_ES2_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 8,
                                 EGL_STENCIL_SIZE,
                                 8,
                                 EGL_NONE};
        EGLConfig config;
        EGLint found = 0;
        if (!eglChooseConfig(egl_, wanted, &config, 1, &found) || found == 0)
            return fail("no GL ES 2 configuration with a stencil");
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        surface_ = eglCreatePbufferSurface(egl_, config, size);
        const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(egl_, config, EGL_NO_CONTEXT, version);
        if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT) return fail("no GL ES 2 context");
    }
    void makeCurrent() {
        if (ok() && !eglMakeCurrent(egl_, surface_, surface_, context_)) fail("the GL ES 2 context cannot be used");
    }
    void fail(std::string why) { why_ = std::move(why); }

    std::string why_;
    EGLDisplay egl_ = EGL_NO_DISPLAY;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace testing_support
