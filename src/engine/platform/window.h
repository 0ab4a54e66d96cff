#pragma once
// The game window: a portrait, resizable SDL window with an OpenGL 3.3 core context.
// As an engine module it pumps the platform events at the start of each frame
// (minimise, focus loss and close raise the engine's pause notification; close then
// asks the engine to quit) and presents the frame at its end. Headless runs never
// create one. One window per process; create it before the render module.
#include <memory>
#include <string>

#include "engine/event/event.h"
#include "engine/math/vec.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/screen.h"
#include "engine/service/engine_module.h"

namespace pg {

struct WindowOptions {
  std::string title = "Pipe Guard";
  float aspect = static_cast<float>(Screen::kReferenceWidth) / Screen::kReferenceHeight;
  int width = 0, height = 0;  // 0: fit the display
  int maxHeight = 1174;       // cap of the fitted height
  bool hidden = false;        // off-screen: never shown, no vsync (screenshots, tests)
  bool vsync = true;
};

// A press, drag or release of the mouse or a finger, in game-viewport pixels.
struct WindowPointerEvent {
  enum class Kind { Down, Move, Up };
  Kind kind = Kind::Down;
  Vec2 position;      // Screen coordinates: origin top-left, y down
  int pointerId = 0;  // 0 for the mouse
};

// A key pressed on the keyboard (not its auto-repeats), by the platform's key
// name: "A", "F5", "Space", "Delete".
struct WindowKeyEvent {
  std::string keyName;
};

class Window final : public EngineModule {
 public:
  // Returns nullptr and fills *error when SDL or the GL context fails.
  static std::unique_ptr<Window> Create(const WindowOptions& options, std::string* error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void OnInput() override;
  void OnFrameEnd() override;

  PixelSize drawableSize() const;
  PixelRect viewport() const;  // letterboxed game area inside the drawable
  bool hidden() const;
  bool paused() const;

  // Pointer input, raised while events are pumped.
  Event<const WindowPointerEvent&> onPointer;
  // Key presses, raised while events are pumped.
  Event<const WindowKeyEvent&> onKey;

  // Queues a left-mouse event at a game-viewport point (top-left origin) as the
  // system would deliver it; the next frame's event pump handles it like a real
  // one. For bots and window tests.
  void PostMouseEvent(WindowPointerEvent::Kind kind, Vec2 viewportPoint);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  void HandleEvent(const void* sdlEvent);
  void UpdateViewport();
  std::unique_ptr<Impl> impl_;
};

}  // namespace pg
