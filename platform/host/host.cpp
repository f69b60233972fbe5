// Choosing and starting the display, the headless backend, and the test entry points.
#include "host/host_internal.h"

#include "tq/gdi.h"
#include "user/wm.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

namespace tq::host {

void ResetScript();

namespace {

class HeadlessDisplay : public HostDisplay {
public:
    void PumpEvents() override {}
    void WaitEvents(int timeoutMs) override {
        if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    }
    void Present() override { gdi::TakeScreenDirtyRect(); }
    bool OnIdle() override { return ScriptStep(); }
};

std::unique_ptr<HostDisplay> display;
bool headless = true;

bool ParseSize(const char* s, int& w, int& h) {
    char x = 0;
    char extra = 0;
    return sscanf(s, "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') && w >= 320 &&
           h >= 200 && w <= 4096 && h <= 4096;
}

} // namespace

HostDisplay* CreateHeadlessDisplay() {
    return new HeadlessDisplay();
}

bool ParseOptions(int& argc, char** argv, Options& o, std::string& error) {
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char* name) -> const char* {
            size_t n = strlen(name);
            if (strncmp(a, name, n) == 0 && a[n] == '=') return a + n + 1;
            if (strcmp(a, name) == 0 && i + 1 < argc) return argv[++i];
            return nullptr;
        };
        if (strcmp(a, "--headless") == 0) {
            o.headless = true;
        } else if (strncmp(a, "--screen", 8) == 0 && (a[8] == 0 || a[8] == '=')) {
            const char* v = value("--screen");
            if (!v || !ParseSize(v, o.width, o.height)) {
                error = "--screen needs WIDTHxHEIGHT (320x200 to 4096x4096)";
                return false;
            }
        } else if (strncmp(a, "--scale", 7) == 0 && (a[7] == 0 || a[7] == '=')) {
            const char* v = value("--scale");
            char* end = nullptr;
            long n = v ? strtol(v, &end, 10) : 0;
            if (!v || *end || n < 1 || n > 4) {
                error = "--scale needs 1 to 4";
                return false;
            }
            o.scale = static_cast<int>(n);
        } else if (strncmp(a, "--script", 8) == 0 && (a[8] == 0 || a[8] == '=')) {
            const char* v = value("--script");
            if (!v) {
                error = "--script needs a file";
                return false;
            }
            o.script = v;
            o.headless = true;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    argv[argc] = nullptr;
    return true;
}

bool Start(const Options& o) {
    Stop();
    user::ReserveLowGdiHandles();
    const char* env = getenv("TQ_DISPLAY");
    bool wantHeadless = o.headless || (env && strcmp(env, "headless") == 0) ||
                        (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"));
    user::SetScreenSize(o.width, o.height);
    if (!wantHeadless) {
        std::string error;
        HostDisplay* sdl = CreateSdlDisplay(o, error);
        if (sdl) {
            display.reset(sdl);
            headless = false;
            tq::SetVirtualClock(false);
        } else {
            fprintf(stderr, "host: no display (%s); running headless\n", error.c_str());
        }
    }
    if (!display) {
        display.reset(CreateHeadlessDisplay());
        headless = true;
        tq::SetVirtualClock(true);
    }
    tq::SetHostDisplay(display.get());
    if (!o.script.empty()) {
        std::string error;
        if (!LoadScript(o.script, error)) {
            fprintf(stderr, "host: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

bool StartFromCommandLine(int& argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    return Start(o);
}

void Stop() {
    tq::SetHostDisplay(nullptr);
    display.reset();
    headless = true;
}

bool IsHeadless() {
    return headless;
}

void StartForTest(int width, int height) {
    Stop();
    user::ReserveLowGdiHandles();
    ResetScript();
    user::ResetState();
    user::SetScreenSize(width, height);
    tq::SetVirtualClock(true);
    display.reset(CreateHeadlessDisplay());
    tq::SetHostDisplay(display.get());
    headless = true;
    tq::RunUntilIdle();
}

bool RunUntilIdle() {
    return tq::RunUntilIdle();
}

void AdvanceClock(DWORD milliseconds) {
    tq::AdvanceTime(milliseconds);
}

bool Screenshot(const std::string& path) {
    tq::ComposeScreen();
    return TqWriteScreenPng(path.c_str()) != FALSE;
}

} // namespace tq::host
