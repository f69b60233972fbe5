// The SDL2 backend: one resizable host window showing the screen surface, keyboard, text input,
// mouse, cursor shapes and the host clipboard.
#include "host/host_internal.h"

#include "user/wm.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tq::host {

namespace {

// Shows the program's screen in an SDL window and feeds the host's input back to it.
// CreateSdlDisplay builds an SdlDisplay, whose Init must succeed before anything else is called.
// PumpEvents passes each SDL event to Handle, which translates it, with VirtualKey for keys, and
// injects it into the program. Present goes the other way and copies the changed part of the
// screen surface into a texture. Once displayLost is set, the public methods and the destructor
// return without touching SDL.
UINT VirtualKey(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<UINT>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<UINT>('0' + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<UINT>(VK_F1 + (k - SDLK_F1));
    // SDL places keypad 0 after keypad 9, so the range starts at 1 and the switch handles 0.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return static_cast<UINT>(VK_NUMPAD1 + (k - SDLK_KP_1));
    switch (k) {
    case SDLK_KP_0:
        return VK_NUMPAD0;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return VK_RETURN;
    case SDLK_ESCAPE:
        return VK_ESCAPE;
    case SDLK_BACKSPACE:
        return VK_BACK;
    case SDLK_TAB:
        return VK_TAB;
    case SDLK_SPACE:
        return VK_SPACE;
    // Left and right modifiers share one virtual key.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
        return VK_MENU;
    case SDLK_CAPSLOCK:
        return VK_CAPITAL;
    case SDLK_NUMLOCKCLEAR:
        return VK_NUMLOCK;
    case SDLK_SCROLLLOCK:
        return VK_SCROLL;
    case SDLK_PAUSE:
        return VK_PAUSE;
    case SDLK_INSERT:
        return VK_INSERT;
    case SDLK_DELETE:
        return VK_DELETE;
    case SDLK_HOME:
        return VK_HOME;
    case SDLK_END:
        return VK_END;
    case SDLK_PAGEUP:
        return VK_PRIOR;
    case SDLK_PAGEDOWN:
        return VK_NEXT;
    case SDLK_LEFT:
        return VK_LEFT;
    case SDLK_RIGHT:
        return VK_RIGHT;
    case SDLK_UP:
        return VK_UP;
    case SDLK_DOWN:
        return VK_DOWN;
    case SDLK_KP_MULTIPLY:
        return VK_MULTIPLY;
    case SDLK_KP_PLUS:
        return VK_ADD;
    case SDLK_KP_MINUS:
        return VK_SUBTRACT;
    case SDLK_KP_PERIOD:
        return VK_DECIMAL;
    case SDLK_KP_DIVIDE:
        return VK_DIVIDE;
    // The codes from here on lie in the ranges 0xBA-0xC0 and 0xDB-0xDE that MakesText tests; keep
    // both places in step.
    case SDLK_SEMICOLON:
        return 0xBA;
    case SDLK_EQUALS:
        return 0xBB;
    case SDLK_COMMA:
        return 0xBC;
    case SDLK_MINUS:
        return 0xBD;
    case SDLK_PERIOD:
        return 0xBE;
    case SDLK_SLASH:
        return 0xBF;
    case SDLK_BACKQUOTE:
        return 0xC0;
    case SDLK_LEFTBRACKET:
        return 0xDB;
    case SDLK_BACKSLASH:
        return 0xDC;
    case SDLK_RIGHTBRACKET:
        return 0xDD;
    case SDLK_QUOTE:
        return 0xDE;
    }
    return 0;
}

// Keys whose text SDL sends as text input (so any keyboard layout types what it shows).
bool MakesText(UINT vk) {
    // Enter, Tab and Backspace are absent because SDL sends no text input for them.
    return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == VK_SPACE ||
           (vk >= 0xBA && vk <= 0xC0) || (vk >= 0xDB && vk <= 0xDE) ||
           (vk >= VK_NUMPAD0 && vk <= VK_DIVIDE);
}

// Set when the X server has gone: from then on nothing may touch the dead connection.
bool displayLost = false;

// Xlib's handler for a broken connection; Xlib ends the process when it returns.
int DisplayGone(void*) {
    // The flag is set before the windows close, so display calls made meanwhile return early, and
    // a second call of this handler goes straight to the exit.
    if (!displayLost) {
        displayLost = true;
        fprintf(stderr, "The display was lost: the program ends.\n");
        // As when the session ends: every window is told, then closed, so each deletes its files.
        tq::CloseProgramWindows(1, true);
    }
    std::exit(1);
}

// The library's default handler exits at once, and the host window's teardown then waits for
// ever on the dead connection; a handler of our own ends the program cleanly. Only for the X11
// driver, through the copy of Xlib that SDL has already loaded.
void WatchForLostDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // RTLD_NOLOAD gives a handle only if the library is already in the process; otherwise there is
    // nothing to hook and the function leaves.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    using SetHandler = Handler (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(xlib, "XSetIOErrorHandler")))
        set(DisplayGone);
    dlclose(xlib); // SDL keeps its own reference
}

class SdlDisplay : public HostDisplay {
public:
    // Creates the window, renderer and texture in that order, as each needs the one before. On
    // failure it fills error and returns false, and CreateSdlDisplay deletes the object.
    bool Init(const Options& o, std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            return false;
        }
        width_ = o.width;
        height_ = o.height;
        // Scale enlarges only the window: 640x480 at scale 2 opens 1280x960, while the texture
        // stays 640x480.
        window_ = SDL_CreateWindow("Tarquel PRO", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   o.width * o.scale, o.height * o.scale, SDL_WINDOW_RESIZABLE);
        if (!window_) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        // Software rendering is the fallback when no default renderer can be made.
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error = SDL_GetError();
            return false;
        }
        // SDL scales the picture to the window and maps mouse events back to this logical size, so
        // Handle can pass their coordinates on unchanged.
        SDL_RenderSetLogicalSize(renderer_, o.width, o.height);
        // This format takes 4 bytes per pixel, which Present counts on when it computes its source
        // address.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     o.width, o.height);
        if (!texture_) {
            error = SDL_GetError();
            return false;
        }
        // Without this SDL need not send the SDL_TEXTINPUT events that typed characters come from.
        SDL_StartTextInput();
        SyncLocks();
        // Must follow the video start, since it asks for the current driver and looks for the Xlib
        // that SDL loaded.
        WatchForLostDisplay();
        full_ = true;
        return true;
    }

    ~SdlDisplay() override {
        if (displayLost) return; // the connection is gone: the process ends without a teardown
        // Slots of shapes that were never used are still null.
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        // The texture belongs to the renderer and the renderer to the window, so they go in this
        // order.
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void PumpEvents() override {
        if (displayLost) return;
        SDL_Event e;
        while (SDL_PollEvent(&e))
            Handle(e);
    }

    void WaitEvents(int timeoutMs) override {
        if (displayLost) return;
        // With a null event SDL leaves the event in its queue for PumpEvents to fetch. A negative
        // timeout becomes 0, because SDL would take -1 as waiting without end.
        if (SDL_WaitEventTimeout(nullptr, timeoutMs < 0 ? 0 : timeoutMs)) PumpEvents();
    }

    void Present() override {
        if (displayLost) return;
        RECT d = gdi::TakeScreenDirtyRect();
        gdi::ScreenPixels p = gdi::GetScreenPixels();
        if (!p.pixels) return;
        // A full repaint ignores the dirty rectangle, which may be empty when only the host window
        // needs redrawing.
        if (full_) d = RECT{0, 0, p.width, p.height};
        if (d.right <= d.left || d.bottom <= d.top) return;
        d.left = std::max(0, d.left);
        d.top = std::max(0, d.top);
        // The texture keeps its first size, so the area is clipped to both the surface and the
        // texture: at width 640, a span of 600 to 700 ends at 640.
        d.right = std::min(std::min(p.width, width_), d.right);
        d.bottom = std::min(std::min(p.height, height_), d.bottom);
        // Clipping can leave nothing: a span of 650 to 700 at width 640 ends before it starts.
        if (d.right <= d.left || d.bottom <= d.top) return;
        SDL_Rect r{d.left, d.top, d.right - d.left, d.bottom - d.top};
        // Address of the area's first pixel: with left 10, top 2 and a stride of 2560 it lies 2 *
        // 2560 + 10 * 4 = 5160 bytes in.
        const uint8_t* src = reinterpret_cast<const uint8_t*>(p.pixels) +
                             static_cast<size_t>(d.top) * p.stride +
                             static_cast<size_t>(d.left) * 4;
        SDL_UpdateTexture(texture_, &r, src, p.stride);
        // Only the changed area is uploaded, but the whole texture is drawn again, because SDL
        // does not keep the back buffer's contents after a present.
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        // Cleared only after drawing, so a request for a full repaint survives the early returns
        // above.
        full_ = false;
    }

    void SetCursorShape(int id) override {
        if (displayLost) return;
        // Id 0 hides the pointer; any other id shows it again, as an arrow if it has no case
        // below.
        if (id == 0) {
            SDL_ShowCursor(SDL_DISABLE);
            return;
        }
        SDL_ShowCursor(SDL_ENABLE);
        SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
        switch (id) {
        case 32513:
            shape = SDL_SYSTEM_CURSOR_IBEAM;
            break;
        case 32514:
            shape = SDL_SYSTEM_CURSOR_WAIT;
            break;
        case 32515:
            shape = SDL_SYSTEM_CURSOR_CROSSHAIR;
            break;
        case 32640:
            shape = SDL_SYSTEM_CURSOR_SIZEALL;
            break;
        case 32642:
            shape = SDL_SYSTEM_CURSOR_SIZENWSE;
            break;
        case 32643:
            shape = SDL_SYSTEM_CURSOR_SIZENESW;
            break;
        case 32644:
            shape = SDL_SYSTEM_CURSOR_SIZEWE;
            break;
        case 32645:
            shape = SDL_SYSTEM_CURSOR_SIZENS;
            break;
        }
        // Each shape is created on first use and kept for the destructor to free. If creation
        // fails, the current cursor stays and the next call tries again.
        if (!cursors_[shape]) cursors_[shape] = SDL_CreateSystemCursor(shape);
        if (cursors_[shape]) SDL_SetCursor(cursors_[shape]);
    }

    bool GetClipboardText(std::string& text) override {
        if (displayLost || !SDL_HasClipboardText()) return false;
        char* t = SDL_GetClipboardText();
        if (!t) return false;
        std::string s = Utf8ToCp1252(t);
        // SDL allocated this text, so SDL has to free it.
        SDL_free(t);
        // CF_TEXT lines end in CR LF.
        text.clear();
        for (size_t i = 0; i < s.size(); ++i) {
            // Only a line feed without a CR before it gets one: "a\nb" becomes "a\r\nb", and
            // "a\r\nb" stays as it is.
            if (s[i] == '\n' && (i == 0 || s[i - 1] != '\r')) text += '\r';
            text += s[i];
        }
        return true;
    }

    void SetClipboardText(const std::string& text) override {
        if (displayLost) return;
        std::string s;
        // The reverse of GetClipboardText: line ends go to the host as a bare line feed.
        for (char c : text)
            if (c != '\r') s += c;
        SDL_SetClipboardText(Cp1252ToUtf8(s).c_str());
    }

private:
    // Copies the lock states from SDL instead of toggling them, so they match the host even if a
    // lock was on before the start.
    void SyncLocks() {
        SDL_Keymod m = SDL_GetModState();
        tq::SetLockKeyState(VK_CAPITAL, (m & KMOD_CAPS) != 0);
        tq::SetLockKeyState(VK_NUMLOCK, (m & KMOD_NUM) != 0);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: {
            // Closing the host window closes the program's main window, as ending the
            // session would; a second close ends at once.
            if (++quits_ > 1) {
                tq::ForceQuit(0);
                break;
            }
            HWND main = nullptr;
            // There is no break, so the last visible top-level window without an owner is chosen.
            for (user::Window* t : user::DesktopWindow()->children)
                if (!t->owner && t->Visible()) main = t->hwnd;
            if (main)
                PostMessage(main, WM_CLOSE, 0, 0);
            else
                tq::ForceQuit(0);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            UINT vk = VirtualKey(e.key.keysym.sym);
            // Keys without a virtual key are ignored.
            if (!vk) break;
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keymod m = SDL_GetModState();
            int ch = -1;
            // 0 marks a press whose character arrives separately as text input. With Ctrl or Alt
            // held that text is dropped below, so the key keeps -1.
            if (down && MakesText(vk) && !(m & (KMOD_CTRL | KMOD_ALT))) ch = 0;
            tq::InjectKey(vk, down, ch);
            // Runs after the injection so that SDL's state has the last word.
            if (vk == VK_CAPITAL || vk == VK_NUMLOCK) SyncLocks();
            break;
        }
        case SDL_TEXTINPUT: {
            SDL_Keymod m = SDL_GetModState();
            if (m & (KMOD_CTRL | KMOD_ALT)) break;
            // One event can carry several characters; those that cp1252 lacks arrive as '?'.
            for (char c : Utf8ToCp1252(e.text.text))
                tq::InjectChar(static_cast<BYTE>(c));
            break;
        }
        case SDL_MOUSEMOTION:
            tq::InjectMouseMove(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Every button other than left and right counts as 2.
            int b = e.button.button == SDL_BUTTON_LEFT    ? 0
                    : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                          : 2;
            tq::InjectMouseButton(b, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The window's picture may be lost though the surface has not changed, so the
                // whole of it is drawn again.
                full_ = true;
                Present();
            }
            break;
        }
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS]{};
    // Size of the texture, not of the resizable host window.
    int width_ = 0, height_ = 0;
    bool full_ = true;
    int quits_ = 0;
};

} // namespace

// The caller owns the returned display.
HostDisplay* CreateSdlDisplay(const Options& o, std::string& error) {
    auto* d = new SdlDisplay();
    if (!d->Init(o, error)) {
        delete d;
        return nullptr;
    }
    return d;
}

} // namespace tq::host
