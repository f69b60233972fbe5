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

// A display without a window or input: events come only from the script, which moves on by a step
// each time the program falls idle.
class HeadlessDisplay : public HostDisplay {
public:
    void PumpEvents() override {}
    void WaitEvents(int timeoutMs) override {
        if (timeoutMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    }
    // Nothing is shown, but the dirty rectangle is still taken, which resets it as a real repaint
    // would.
    void Present() override { gdi::TakeScreenDirtyRect(); }
    bool OnIdle() override { return ScriptStep(); }
};

// Owns the current backend; the rest of the program gets only the raw pointer through
// SetHostDisplay, so that pointer must be cleared before this one is reset.
std::unique_ptr<HostDisplay> display;
bool headless = true;
bool needsDisplayOrScript = false;

std::string ProgramName(const char* argv0) {
    std::string name = argv0 ? argv0 : "program";
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool ParseSize(const char* s, int& w, int& h) {
    char x = 0;
    char extra = 0;
    // Exactly three conversions must succeed. The fourth, extra, catches trailing characters:
    // "800x600" gives 3 and passes, "800x600k" gives 4 and fails.
    return sscanf(s, "%d%c%d%c", &w, &x, &h, &extra) == 3 && (x == 'x' || x == 'X') && w >= 320 &&
           h >= 200 && w <= 4096 && h <= 4096;
}

} // namespace

HostDisplay* CreateHeadlessDisplay() {
    return new HeadlessDisplay();
}

bool ParseOptions(int& argc, char** argv, Options& o, std::string& error) {
    // Recognised options are taken out and the rest move forward in their old order, so the
    // program later sees just its own arguments. Slot 0 is left alone, and argc changes only on
    // success.
    int out = 1;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Accepts both "--name=value" and "--name value". The second form advances the loop's i,
        // so the value isn't looked at again as an option of its own.
        auto value = [&](const char* name) -> const char* {
            size_t n = strlen(name);
            if (strncmp(a, name, n) == 0 && a[n] == '=') return a + n + 1;
            if (strcmp(a, name) == 0 && i + 1 < argc) return argv[++i];
            return nullptr;
        };
        if (strcmp(a, "--headless") == 0) {
            o.headless = true;
        } else if (strcmp(a, "--help") == 0 || strcmp(a, "-h") == 0) {
            // The check of the character after the name keeps longer words apart: "--screenshot"
            // is not taken for "--screen" and stays in argv.
            o.help = true;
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
            // The null test must come first, as end is set only when there was a value. *end
            // rejects trailing text such as "2x", and an empty value fails because n is 0.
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
            // A script implies headless, so WantsHeadless then holds even where a display is
            // available.
            o.headless = true;
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    // Keeps the convention that argv ends with a null pointer; out never exceeds the old argc, so
    // the slot exists.
    argv[argc] = nullptr;
    return true;
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--script FILE] [--screen WxH] [--scale N] [--help] ...\n"
           "  --headless       run without a window (also without a display: no DISPLAY)\n"
           "  --script FILE    run the commands of FILE headless, one a line (key, type,\n"
           "                   click X Y, rclick, dclick, drag X1 Y1 X2 Y2, move, down, up,\n"
           "                   wait MS, idle, screenshot FILE.png, dump FILE, quit); an error\n"
           "                   is printed with its line and the run ends with status 1\n"
           "  --screen WxH     the size of the program's screen (default 1024x768)\n"
           "  --scale N        the host window shows each pixel N times (1 to 4)\n"
           "  --help, -h       this text\n"
           "Without a display a program needs --script; TQ_DISPLAY=headless asks for no window.\n";
}

bool WantsHeadless(const Options& o) {
    const char* env = getenv("TQ_DISPLAY");
    // A window is tried only if neither the option nor TQ_DISPLAY asks for headless and at least
    // one of the two display variables is set.
    return o.headless || (env && strcmp(env, "headless") == 0) ||
           (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"));
}

bool ParseCommandLine(int& argc, char** argv, Options& o) {
    std::string program = ProgramName(argc > 0 ? argv[0] : nullptr), error;
    if (!ParseOptions(argc, argv, o, error)) {
        fprintf(stderr, "%s: %s (--help lists the options)\n", program.c_str(), error.c_str());
        return false;
    }
    // Help ends the process here with status 0, but only after all options were parsed, so a bad
    // option beside --help is reported as an error instead.
    if (o.help) {
        fputs(Usage(program).c_str(), stdout);
        fflush(stdout);
        std::exit(0);
    }
    return true;
}

bool Start(const Options& o) {
    // Ending any earlier run first leaves display null, which the later test relies on to see
    // whether a window was created.
    Stop();
    needsDisplayOrScript = false;
    user::ReserveLowGdiHandles();
    bool wantHeadless = WantsHeadless(o);
    user::SetScreenSize(o.width, o.height);
    if (!wantHeadless) {
        std::string error;
        HostDisplay* sdl = CreateSdlDisplay(o, error);
        if (sdl) {
            display.reset(sdl);
            headless = false;
            // With a window time runs on the real clock; the headless branch below switches to the
            // virtual one, which AdvanceClock moves.
            tq::SetVirtualClock(false);
        } else if (o.script.empty()) {
            fprintf(stderr, "host: no display (%s) and no --script to run\n", error.c_str());
            needsDisplayOrScript = true;
            return false;
        } else {
            fprintf(stderr, "host: no display (%s); running headless\n", error.c_str());
        }
    }
    // Reached without a display when headless was asked for, or when the window failed but a
    // script can still run.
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
    // Cleared at the start, so after a failure NeedsDisplayOrScript tells a missing display and
    // script apart from a bad option.
    needsDisplayOrScript = false;
    std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
    Options o;
    if (!ParseCommandLine(argc, argv, o)) return false;
    if (WantsHeadless(o) && o.script.empty()) {
        // Headless without a script, the program would wait for input that never comes.
        fprintf(stderr,
                "%s: no display to show on and no script to run: it needs one of the two "
                "(a DISPLAY, or --script FILE; --help lists the options)\n",
                program.c_str());
        needsDisplayOrScript = true;
        return false;
    }
    return Start(o);
}

bool NeedsDisplayOrScript() {
    return needsDisplayOrScript;
}

void Stop() {
    // The pointer is withdrawn before the object is destroyed, so nothing can call into a deleted
    // display. Calling this with no display is harmless.
    tq::SetHostDisplay(nullptr);
    display.reset();
    headless = true;
}

bool IsHeadless() {
    return headless;
}

// Starts each test from the same point: the old display, script and window state go first, then
// the size, virtual clock and headless display are set. The final run to idle finishes pending
// work before the test's own first step.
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
    // Composes the screen before writing, so the picture includes what was drawn up to this call.
    tq::ComposeScreen();
    return TqWriteScreenPng(path.c_str()) != FALSE;
}

} // namespace tq::host
