#pragma once
// RenderModule: the GL backend. Each frame (after LateUpdate) it collects, for each
// active camera in depth order, the renderers of that camera's scene, batches them (one draw
// call per run of one material and sprite page) and draws into an off-screen
// target the size of the game viewport, then shows that target letterboxed in the
// window. The last frame stays readable for screenshots. Needs the Window (and its
// GL context) for its whole life; headless runs never create one.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_context.h"
#include "engine/service/engine_module.h"

namespace pg {

class Engine;
class Window;

struct RenderStats {
  int drawCalls = 0;
  int commands = 0;  // renderer commands before batching
  int vertices = 0;
  int cameras = 0;
};

// Something drawn after the world cameras in canvas pixels: origin bottom-left of
// the viewport, one unit per pixel of the reference design (the UI draws here).
class OverlaySource {
 public:
  virtual ~OverlaySource() = default;
  virtual void DrawOverlay(RenderContext& context) = 0;
};

struct RenderOptions {
  std::string spritesFolder;  // every *.svg becomes a sprite
  std::string fontPath;       // empty: the game's default font
  int fontPixelSize = 64;
  float rasterScale = 0;  // 0: matched to the window
};

class RenderModule final : public EngineModule {
 public:
  // nullptr with *error set when the font or GL setup fails.
  static std::unique_ptr<RenderModule> Create(Engine& engine, Window& window, const RenderOptions& options,
                                              std::string* error);
  ~RenderModule() override;
  RenderModule(const RenderModule&) = delete;
  RenderModule& operator=(const RenderModule&) = delete;

  void OnRender() override;

  SpriteAtlas& atlas();
  Font& font();
  const RenderStats& stats() const;
  void AddOverlay(OverlaySource& source);
  void RemoveOverlay(OverlaySource& source);

  // Blocks until the GL has finished every command sent so far (for timing).
  void Finish() const;
  // The last frame as straight RGBA rows, top row first.
  std::vector<uint8_t> ReadPixels(int* width, int* height) const;
  bool SaveScreenshot(const std::string& path, std::string* error) const;

 private:
  struct Impl;
  explicit RenderModule(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace pg
