/*
 * Opens the SDL window with its GL context, turns SDL events into pause changes, pointer events
 * and key events, and presents frames at a capped rate. Create acquires the SDL resources before a
 * Window exists to own them. After that, OnInput drains the event queue through HandleEvent, and
 * OnFrameEnd swaps the buffers. UpdateViewport keeps the letterboxed area current, and pointer
 * conversion in both directions depends on it.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/application.h"
#include "engine/platform/pause_tracker.h"

namespace pg {

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  WindowOptions options;
  PixelRect viewport;
  PauseTracker pause;
  bool pointerDown = false;
  std::chrono::steady_clock::time_point lastPresent = std::chrono::steady_clock::now();

  // Drawable pixels per window point on each axis (above 1 on high-density screens).
  Vec2 PixelsPerPoint() const {
    int ww = 1, wh = 1, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    // A window without a size would make the division below fail, so the scale falls back to 1.
    if (ww <= 0 || wh <= 0) return {1, 1};
    return {static_cast<float>(dw) / static_cast<float>(ww), static_cast<float>(dh) / static_cast<float>(wh)};
  }
};

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) -> std::unique_ptr<Window> {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video init failed");

  int width = options.width, height = options.height;
  // One missing dimension is enough to have both fitted; a width given alone is not kept.
  if (width <= 0 || height <= 0) {
    SDL_Rect usable{0, 0, 0, 0};
    // With these fallback bounds and the default options, the fitted height is 1024 - 48 = 976 and
    // the width 449.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1024};
    PixelSize fit = FitWindow(usable.w, usable.h, options.aspect, options.maxHeight);
    width = fit.width;
    height = fit.height;
  }

  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  auto impl = std::make_unique<Impl>();
  impl->options = options;
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
  if (!impl->window) return fail("cannot create the window");
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    // No Window owns the handle yet and Impl has no destructor to release it, so it is destroyed
    // by hand here.
    SDL_DestroyWindow(impl->window);
    return fail("cannot create an OpenGL 3.3 core context");
  }
  // The swap interval and the glGetString calls below act on the current context.
  SDL_GL_MakeCurrent(impl->window, impl->context);
  SDL_GL_SetSwapInterval(options.vsync && !options.hidden ? 1 : 0);
  log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

  std::unique_ptr<Window> w(new Window(std::move(impl)));
  // Publishes the real size to Screen before the caller gets the window, so the first frame
  // already sees it.
  w->UpdateViewport();
  return w;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Releases in reverse order of creation: the context, the window it was made for, then the video
// subsystem that Create initialised.
Window::~Window() {
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

PixelRect Window::viewport() const { return impl_->viewport; }
bool Window::hidden() const { return impl_->options.hidden; }
bool Window::paused() const { return impl_->pause.paused(); }

void Window::UpdateViewport() {
  PixelSize size = drawableSize();
  // A 1000 x 1000 drawable at the default aspect gives a 460 x 1000 viewport at x 270, and Screen
  // then reports 460 x 1000.
  impl_->viewport = Letterbox(size.width, size.height, impl_->options.aspect);
  Screen::SetSize(impl_->viewport.width, impl_->viewport.height);
}

void Window::OnInput() {
  // Applied again on every pump, so a change of the application's setting takes effect at the next
  // frame.
  if (Application::screenNeverSleeps())
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(&e);
}

void Window::HandleEvent(const void* sdlEvent) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
  // Window pixels to game-viewport pixels (the drawable may be larger on high-DPI).
  auto toViewport = [&](float wx, float wy) {
    // With two pixels per point and the viewport at x 270, a click at window x 200 becomes 400 -
    // 270 = 130. Points over the bars are not clipped: they come out negative or beyond the
    // viewport's size.
    Vec2 scale = impl_->PixelsPerPoint();
    return Vec2{wx * scale.x - static_cast<float>(impl_->viewport.x),
                wy * scale.y - static_cast<float>(impl_->viewport.y)};
  };
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) onKey.Raise(WindowKeyEvent{SDL_GetKeyName(e.key.keysym.sym)});
      break;
    case SDL_QUIT:  // savers flush on the pause notification before the game goes away
      impl_->pause.Close();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
          impl_->pause.SetMinimized(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          impl_->pause.SetMinimized(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          impl_->pause.SetFocused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          impl_->pause.SetFocused(true);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          UpdateViewport();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          impl_->pause.Close();
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also synthesises mouse events from touches. They are dropped here because the finger
      // cases below already report the same touch.
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) break;
      // Remembered so that PostMouseEvent can mark a move as a drag.
      impl_->pointerDown = e.type == SDL_MOUSEBUTTONDOWN;
      onPointer.Raise({impl_->pointerDown ? WindowPointerEvent::Kind::Down : WindowPointerEvent::Kind::Up,
                       toViewport(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      onPointer.Raise({WindowPointerEvent::Kind::Move,
                       toViewport(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      int ww = 1, wh = 1;
      // SDL gives finger positions as fractions of the window, so they are scaled to window points
      // before toViewport turns them into pixels.
      SDL_GetWindowSize(impl_->window, &ww, &wh);
      auto kind = e.type == SDL_FINGERDOWN ? WindowPointerEvent::Kind::Down
                  : e.type == SDL_FINGERUP ? WindowPointerEvent::Kind::Up
                                           : WindowPointerEvent::Kind::Move;
      // The added 1 keeps finger 0 apart from the mouse, whose pointer id is 0; finger 1234 is
      // reported as 235.
      onPointer.Raise({kind,
                       toViewport(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh)),
                       static_cast<int>(e.tfinger.fingerId % 1000) + 1});
      break;
    }
    default:
      break;
  }
}

void Window::PostMouseEvent(WindowPointerEvent::Kind kind, Vec2 viewportPoint) {
  Vec2 scale = impl_->PixelsPerPoint();
  // Inverse of toViewport: the viewport offset is added before dividing by the scale, so 130
  // becomes (130 + 270) / 2 = 200. Rounding to whole window points can shift the position slightly
  // on high-density screens.
  int x = static_cast<int>(std::lround((viewportPoint.x + static_cast<float>(impl_->viewport.x)) / scale.x));
  int y = static_cast<int>(std::lround((viewportPoint.y + static_cast<float>(impl_->viewport.y)) / scale.y));
  SDL_Event e{};
  Uint32 id = SDL_GetWindowID(impl_->window);
  if (kind == WindowPointerEvent::Kind::Move) {
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = id;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = impl_->pointerDown ? SDL_BUTTON_LMASK : 0;
  } else {
    e.type = kind == WindowPointerEvent::Kind::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = id;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = kind == WindowPointerEvent::Kind::Down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
  }
  SDL_PushEvent(&e);
}

void Window::OnFrameEnd() {
  SDL_GL_SwapWindow(impl_->window);
  int fps = Application::targetFrameRate();
  // A target of zero or less means no cap, and hidden windows run as fast as they can.
  if (fps > 0 && !impl_->options.hidden) {
    auto frame = std::chrono::duration<double>(1.0 / fps);
    auto next = impl_->lastPresent + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
    auto now = std::chrono::steady_clock::now();
    // At 60 frames per second a frame lasts about 16.7 ms; if 10 ms have passed since the last
    // present, this sleeps for the remaining 6.7 ms. A late frame does not sleep.
    if (next > now) std::this_thread::sleep_for(next - now);
  }
  // Read again after the sleep, so the next frame is timed from the actual end of this one and
  // lost time is not made up by shorter frames.
  impl_->lastPresent = std::chrono::steady_clock::now();
}

}  // namespace pg
