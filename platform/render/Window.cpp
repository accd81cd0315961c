/*
 * Opens an SDL window with a GL context and turns SDL's queued events into the game's input.
 * open() starts video if needed, picks a size, then creates window and context, undoing the
 * earlier steps when a later one fails. The source from makeInputSource() calls pumpEvents(),
 * which maps window points through the letterbox and pushes pointer and key events, handling the
 * window's own keys itself. Full-screen switches remember the size to return to.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/LiveInput.h"
#include "platform/render/Letterbox.h"

#if defined(__SANITIZE_ADDRESS__)
// The session-bus library that SDL's X11 video opens keeps a buffer it never frees. Not ours to
// fix; sanitizer runs of windowed programs should report only our own leaks. The one suppression
// list of the program: other modules add their lines here.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace eng {
namespace {

// Video and the GL library stay loaded once started, until the process ends: the driver keeps
// state in them that it never hands back, and unloading would only turn that into noise.
bool initVideo() {
    // Video already running is reused, so a second window skips the hints and the library load.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    // A phone game: touches are the pointer themselves, not mouse events made from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Hints go in before the subsystem starts, so that they hold from its first event.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    bool up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Kept now because the second attempt overwrites SDL's error text, and the log line reports
    // both.
    const std::string first = up ? "" : SDL_GetError();
    if (!up) {
        // No display at all: SDL's offscreen driver still gives a GL context for off-screen pictures.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        up = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!up) {
        Log::error("render: no video: " + first + "; offscreen: " + SDL_GetError());
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        Log::error(std::string("render: no OpenGL library: ") + SDL_GetError());
        // Video is shut down again so that the next call does not take the early return above with
        // no GL library loaded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

SDL_Rect usableBounds() {
    SDL_Rect usable{0, 0, 1280, 1024};
    // A failed call may leave the rectangle half written, so the fallback is assigned afresh. The
    // sides stay positive, as windowSize() needs.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 1024};
    return usable;
}

// The asked size, or the virtual screen's shape at 90% of the display's height; either within the display.
glm::ivec2 windowSize(const WindowOptions& options) {
    const SDL_Rect usable = usableBounds();
    glm::vec2 size{static_cast<float>(options.width), static_cast<float>(options.height)};
    // One missing dimension is enough to drop both and derive the size from the display.
    if (size.x <= 0 || size.y <= 0) {
        const float aspect = static_cast<float>(Screen::displayWidth()) / static_cast<float>(Screen::displayHeight());
        size.y = std::max(200.0f, static_cast<float>(usable.h) * 0.9f);
        size.x = size.y * aspect;
    }
    // One factor for both sides keeps the shape, and the 1 stops it from enlarging. Asking 2000 x
    // 1000 on a usable 1000 x 1000 gives 0.5, so 1000 x 500. The floor of 64 below wins over the
    // shape for very thin windows.
    const float shrink = std::min({1.0f, static_cast<float>(usable.w) / size.x, static_cast<float>(usable.h) / size.y});
    return {std::max(64, static_cast<int>(size.x * shrink)), std::max(64, static_cast<int>(size.y * shrink))};
}

// Scancodes name physical key positions, so the W, A, S, D cluster stays in place on other
// keyboard layouts. Both Enter keys map to one Key; pumpEvents() drops a key that has no mapping.
std::optional<Key> keyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_A: return Key::A;
        case SDL_SCANCODE_D: return Key::D;
        case SDL_SCANCODE_S: return Key::S;
        case SDL_SCANCODE_W: return Key::W;
        case SDL_SCANCODE_P: return Key::P;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        default: return std::nullopt;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (!initVideo()) return nullptr;
    // SDL reads these attributes when it creates the window and context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth, off-screen

    const glm::ivec2 size = windowSize(options);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.x, size.y, flags);
    if (!window) {
        Log::error(std::string("render: no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::error(std::string("render: no OpenGL 3.3 core context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The version is checked again on the context really obtained; epoxy reports it as major * 10
    // + minor, so 3.3 is 33.
    if (epoxy_gl_version() < 33) {
        Log::error("render: OpenGL " + std::to_string(epoxy_gl_version()) + " is older than 3.3");
        SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Static, so the driver line is logged once per process however many windows open. glGetString
    // needs a current context, which SDL_GL_CreateContext has just provided.
    static bool announced = false;
    if (!announced) {
        announced = true;
        Log::info(std::string("render: ") + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", OpenGL " +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)) + ", video driver " +
                  SDL_GetCurrentVideoDriver());
    }
    // The constructor is private, out of std::make_unique's reach. From here the Window owns both
    // handles and its destructor frees them.
    std::unique_ptr<Window> opened(new Window(window, context));
    // Done last through the member, so the windowed size is recorded before the switch.
    if (options.fullScreen) opened->setFullScreen(true);
    return opened;
}

Window::Window(SDL_Window* window, void* context) : window_(window), context_(context) {}

// The context goes before the window it was made for; the video subsystem keeps running.
Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(window_);
}

glm::ivec2 Window::size() const {
    glm::ivec2 s;
    SDL_GetWindowSize(window_, &s.x, &s.y);
    return s;
}

// On a high-density display this can exceed size(), for example 1600 pixels for 800 points, so
// viewports need this one and pointer positions the other.
glm::ivec2 Window::drawableSize() const {
    glm::ivec2 s;
    SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
    return s;
}

// The desktop flag is a mask that includes the plain full-screen bit, so either kind of full
// screen counts.
bool Window::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::setFullScreen(bool on) {
    // Without this return, asking for full screen twice would overwrite the remembered size with
    // the full-screen one.
    if (on == fullScreen()) return;
    // Read before the switch, while size() still gives the window's own size.
    if (on) windowedSize_ = size();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::error(std::string("render: full screen could not be ") + (on ? "entered: " : "left: ") + SDL_GetError());
    }
}

// Falls back to the current size when full screen was entered with no size remembered.
glm::ivec2 Window::windowedSize() const { return fullScreen() && windowedSize_.x > 0 ? windowedSize_ : size(); }

void Window::makeCurrent() const { SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_)); }
void Window::swap() const { SDL_GL_SwapWindow(window_); }
void Window::setSwapInterval(int interval) const { SDL_GL_SetSwapInterval(interval); }

// The callback holds this window's pointer and a reference to the engine, so both must outlive the
// source.
std::unique_ptr<InputSource> Window::makeInputSource(Engine& engine) {
    return std::make_unique<LiveInput>([this, &engine](LiveInput& live) { pumpEvents(live, engine); });
}

void Window::pumpEvents(LiveInput& live, Engine& engine) {
    // Measured once per pump: events handled in the same pass as a resize or a full-screen switch
    // are still mapped with the earlier size.
    const glm::ivec2 points = size();
    const Letterbox box = Letterbox::fit(glm::vec2(points), {static_cast<float>(Screen::width()),
                                                              static_cast<float>(Screen::height())});
    // The window's height goes along because SDL measures y down from the top, while the game's
    // pointer starts at the bottom left.
    auto toScreen = [&](float x, float y) { return box.toScreen({x, y}, static_cast<float>(points.y)); };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // This only asks the engine to stop; the loop goes on to empty the queue.
            case SDL_QUIT: engine.quit(); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                // Mouse events made from touches are skipped, or one tap could arrive as two
                // presses.
                if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                live.push(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::pointerDown(p.x, p.y)
                                                        : InputEvent::pointerUp(p.x, p.y));
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const glm::vec2 p = toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                live.push(InputEvent::pointerMove(p.x, p.y));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; others are ignored.
                const auto finger = static_cast<long long>(e.tfinger.fingerId);
                // A finger takes the pointer only when it touches down while none holds it. If a
                // second finger is resting when the first lifts, it stays ignored until it is put
                // down anew.
                if (e.type == SDL_FINGERDOWN && touchFinger_ < 0) touchFinger_ = finger;
                if (finger != touchFinger_) break;
                // SDL gives finger positions as fractions of the window, so they are scaled to
                // points first: 0.5 across an 800-point window is 400.
                const glm::vec2 p = toScreen(e.tfinger.x * static_cast<float>(points.x),
                                             e.tfinger.y * static_cast<float>(points.y));
                if (e.type == SDL_FINGERDOWN) live.push(InputEvent::pointerDown(p.x, p.y));
                else if (e.type == SDL_FINGERMOTION) live.push(InputEvent::pointerMove(p.x, p.y));
                else {
                    live.push(InputEvent::pointerUp(p.x, p.y));
                    // Freed after the release is pushed, so a press and its release come from the
                    // same finger.
                    touchFinger_ = -1;
                }
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Auto-repeat is dropped: a held key gives one press, and holding F11 does not
                // flip the screen back and forth.
                if (e.key.repeat) break;
                // F11 and F3 act on the press, and their releases are swallowed too, so the game
                // sees neither half.
                if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
                    if (e.type == SDL_KEYDOWN) setFullScreen(!fullScreen());
                    break;
                }
                if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
                    if (e.type == SDL_KEYDOWN) statsShown_ = !statsShown_;
                    break;
                }
                const std::optional<Key> key = keyOf(e.key.keysym.scancode);
                if (!key) break;
                // Escape is pushed before the quit request, so the game's input receives the press
                // as well.
                live.push(e.type == SDL_KEYDOWN ? InputEvent::keyDown(*key) : InputEvent::keyUp(*key));
                if (*key == Key::Escape && e.type == SDL_KEYDOWN) engine.quit();
                break;
            }
            default: break;
        }
    }
}

}  // namespace eng
