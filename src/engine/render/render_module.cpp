/*
 * Turns the draw lists of cameras and overlays into GL draw calls and puts the finished frame into
 * the window. Create loads the font and atlas and sets up the vertex layout; Render then runs the
 * same path for each camera and once for all overlays: clear the list, collect geometry, set a
 * projection, Flush. All passes share one draw list, one set of buffers and one off-screen target,
 * so each list must be flushed before the next is collected. ReadPixels and SaveScreenshot read
 * that target afterwards.
 */
#include "engine/render/render_module.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_program_cache.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/render_collector.h"
#include "engine/render/render_registry.h"

namespace pg {

struct RenderModule::Impl {
  Engine* engine = nullptr;
  Window* window = nullptr;
  std::unique_ptr<SpriteAtlas> atlas;
  std::unique_ptr<Font> font;
  gl::ProgramCache programs;
  DrawList list;
  RenderStats stats;
  std::vector<OverlaySource*> overlays;

  GLuint vao = 0, vbo = 0, ebo = 0;
  std::vector<GLuint> pageTextures;
  // All bits set stands for "nothing uploaded yet", so the first comparison in UploadAtlases finds
  // a difference; glyphGeneration starts the same way.
  uint64_t pagesGeneration = ~0ull;
  GLuint glyphTexture = 0;
  uint64_t glyphGeneration = ~0ull;
  GLuint fbo = 0, fboColor = 0;
  int fboWidth = 0, fboHeight = 0;

  // The GL calls need the context to be current still. Zero names mark objects that were never
  // made, so an Impl dropped halfway through Create cleans up only what exists.
  ~Impl() {
    if (!pageTextures.empty())
      glDeleteTextures(static_cast<GLsizei>(pageTextures.size()), pageTextures.data());
    if (glyphTexture) glDeleteTextures(1, &glyphTexture);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (fboColor) glDeleteTextures(1, &fboColor);
    if (vbo) glDeleteBuffers(1, &vbo);
    if (ebo) glDeleteBuffers(1, &ebo);
    if (vao) glDeleteVertexArrays(1, &vao);
  }

  // Resizes by giving the same texture new storage, so the framebuffer and texture names stay the
  // same for the module's life. The early return leaves the framebuffer binding as it was, which
  // is why Render binds fbo itself afterwards.
  void EnsureTarget(int w, int h) {
    if (fbo && w == fboWidth && h == fboHeight) return;
    if (!fbo) glGenFramebuffers(1, &fbo);
    if (!fboColor) glGenTextures(1, &fboColor);
    glBindTexture(GL_TEXTURE_2D, fboColor);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minification filter expects mipmaps; this texture has only level 0 and would
    // count as incomplete without a plain filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fboColor, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::Error("the off-screen render target is incomplete");
    fboWidth = w, fboHeight = h;
  }

  static void UploadTexture(GLuint tex, const Image& img) {
    glBindTexture(GL_TEXTURE_2D, tex);
    // Rows are tightly packed. With GL's default alignment of 4, a one-channel image 5 pixels wide
    // would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum format = img.channels == 1 ? GL_RED : GL_RGBA;
    GLint internal = img.channels == 1 ? GL_R8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, img.width, img.height, 0, format, GL_UNSIGNED_BYTE,
                 img.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);  // deeper levels bleed between frames
    glGenerateMipmap(GL_TEXTURE_2D);
  }

  // Called from Flush, after the geometry was collected, so glyphs or sprites added while drawing
  // reach the GPU before the draw calls that use them. A changed generation uploads all pages
  // again, not just the one that changed; matching generations cost two comparisons.
  void UploadAtlases() {
    if (pagesGeneration != atlas->generation()) {
      const auto& pages = atlas->pages();
      while (pageTextures.size() < pages.size()) {
        GLuint t = 0;
        glGenTextures(1, &t);
        pageTextures.push_back(t);
      }
      for (size_t i = 0; i < pages.size(); ++i) UploadTexture(pageTextures[i], pages[i]);
      pagesGeneration = atlas->generation();
    }
    if (glyphGeneration != font->generation()) {
      if (!glyphTexture) glGenTextures(1, &glyphTexture);
      UploadTexture(glyphTexture, font->atlas());
      glyphGeneration = font->generation();
    }
  }

  // Orthographic projection of a rectangle onto clip space.
  static void Ortho(float left, float right, float bottom, float top, float out[16]) {
    // The matrix is column-major, as glUniformMatrix4fv takes it with GL_FALSE, so the translation
    // sits in elements 12 and 13. For left 0 and right 200 the x scale is 0.01 and the shift -1: x
    // = 150 lands at 0.5. Equal opposite edges would divide by zero.
    std::fill(out, out + 16, 0.0f);
    out[0] = 2 / (right - left);
    out[5] = 2 / (top - bottom);
    out[10] = -1;
    out[12] = -(right + left) / (right - left);
    out[13] = -(top + bottom) / (top - bottom);
    out[15] = 1;
  }

  void Flush(const float projection[16]) {
    const auto& batches = list.Batches();
    // Counts add up over all passes of a frame, since Render resets them only at its start, and
    // they are taken before the early return for an empty list.
    stats.commands += static_cast<int>(list.commandCount());
    stats.vertices += static_cast<int>(list.vertices().size());
    if (batches.empty()) return;
    UploadAtlases();
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    // GL_STREAM_DRAW with a full glBufferData gives each pass new storage, so the driver need not
    // wait for an earlier pass that still reads the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices().size() * sizeof(DrawVertex)),
                 list.vertices().data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.sortedIndices().size() * sizeof(uint32_t)),
                 list.sortedIndices().data(), GL_STREAM_DRAW);
    // Unit 1 holds the glyphs for the whole pass, while unit 0 changes with each batch's sprite
    // page. This must follow UploadAtlases, which binds textures on whichever unit is active.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    // Stands in for batches without a material. Being static, it is built once, on the first flush
    // that has batches.
    static const Material kDefault;
    for (const DrawBatch& b : batches) {
      const Material& m = b.material ? *b.material : kDefault;
      gl::Program* p = programs.Get(m.shader(), m.keywords());
      // A batch whose program is unavailable is left out and not counted in drawCalls; the rest of
      // the frame still draws.
      if (!p) continue;
      glUseProgram(p->id);
      glUniformMatrix4fv(p->Uniform("uProjection"), 1, GL_FALSE, projection);
      glUniform1i(p->Uniform("uSprites"), 0);
      glUniform1i(p->Uniform("uGlyphs"), 1);
      glUniform4f(p->Uniform("_MainTex_ST"), m.textureScale().x, m.textureScale().y, m.textureOffset().x,
                  m.textureOffset().y);
      // The tint is always sent, white when the material has none, because a GL program keeps its
      // uniform values between draws and would otherwise show the previous material's tint. The
      // colour loop below skips the name for that reason.
      Color tint = m.GetColor("_Color", Color::White());
      glUniform4f(p->Uniform("_Color"), tint.r, tint.g, tint.b, tint.a);
      for (auto& [name, v] : m.floats()) glUniform1f(p->Uniform(name), v);
      for (auto& [name, v] : m.vectors()) glUniform4f(p->Uniform(name), v.x, v.y, v.z, v.w);
      for (auto& [name, c] : m.colors())
        if (name != "_Color") glUniform4f(p->Uniform(name), c.r, c.g, c.b, c.a);
      // A page number outside the uploaded textures, such as a negative one, falls back to page 0.
      int page = b.page >= 0 && static_cast<size_t>(b.page) < pageTextures.size() ? b.page : 0;
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, pageTextures.empty() ? 0 : pageTextures[static_cast<size_t>(page)]);
      // The offset is in bytes, not indices: firstIndex 6 starts at byte 24.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(b.indexCount), GL_UNSIGNED_INT,
                     // GL takes buffer offsets as pointers.
                     reinterpret_cast<const void*>(  // NOLINT(performance-no-int-to-ptr)
                         static_cast<uintptr_t>(b.firstIndex) * sizeof(uint32_t)));
      ++stats.drawCalls;
    }
  }

  RenderContext Context() {
    RenderContext c;
    c.list = &list;
    c.atlas = atlas.get();
    c.font = font.get();
    return c;
  }

  void Render() {
    stats = {};
    atlas->Build();  // sprites added since the last frame get their place before anyone draws them
    PixelRect vp = window->viewport();
    // At least one pixel each way, so that an empty viewport neither asks for an empty texture nor
    // divides by zero in the aspect ratio.
    EnsureTarget(std::max(vp.width, 1), std::max(vp.height, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, fboWidth, fboHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colour is added at full strength, so this blending expects colours already multiplied
    // by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<std::pair<Camera*, const Scene*>> cameras;
    for (auto& scene : engine->scenes())
      if (RenderRegistry* registry = RenderRegistry::Of(*scene))
        for (Camera* c : registry->cameras()) cameras.emplace_back(c, scene.get());
    // Lower depth draws first and later cameras paint over it. The stable sort leaves cameras of
    // equal depth in scene and registry order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](auto& a, auto& b) { return a.first->depth < b.first->depth; });
    // The target is cleared once per frame, so only the lowest camera's background shows; depths 0
    // and -1 use the colour of the camera at -1.
    Color clear = cameras.empty() ? Color::Black() : cameras.front().first->backgroundColor;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    float aspect = static_cast<float>(fboWidth) / static_cast<float>(fboHeight);
    float projection[16];
    for (auto [cam, scene] : cameras) {
      ++stats.cameras;
      list.Clear();
      RenderContext ctx = Context();
      CollectRenderers(*scene, ctx);
      Vec2 c = cam->ViewCenter(), half = cam->HalfExtents(aspect);
      Ortho(c.x - half.x, c.x + half.x, c.y - half.y, c.y + half.y, projection);
      Flush(projection);
    }
    if (!overlays.empty()) {
      list.Clear();
      RenderContext ctx = Context();
      for (OverlaySource* o : overlays) o->DrawOverlay(ctx);
      // Overlays use the reference size whatever the target's size, so their layout stays the same
      // and GL scales it to the viewport.
      Ortho(0, Screen::kReferenceWidth, 0, Screen::kReferenceHeight, projection);
      Flush(projection);
    }

    // Show the frame letterboxed in the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    PixelSize d = window->drawableSize();
    // The clear covers the whole drawable and makes the bars black. The blit below ignores the GL
    // viewport and takes its own rectangles.
    glViewport(0, 0, d.width, d.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // The viewport's y counts from the top. A drawable 800 high with a viewport at y 50 and 600
    // high gives 150, the gap below the picture.
    int y0 = d.height - vp.y - vp.height;  // GL rows start at the bottom
    glBlitFramebuffer(0, 0, fboWidth, fboHeight, vp.x, y0, vp.x + vp.width, y0 + vp.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
};

std::unique_ptr<RenderModule> RenderModule::Create(Engine& engine, Window& window,
                                                   const RenderOptions& options, std::string* error) {
  auto impl = std::make_unique<Impl>();
  impl->engine = &engine;
  impl->window = &window;
  std::string fontPath = options.fontPath.empty() ? Font::DefaultFontPath(error) : options.fontPath;
  if (fontPath.empty()) return nullptr;
  impl->font = Font::Open(fontPath, options.fontPixelSize, error);
  if (!impl->font) return nullptr;
  SpriteAtlas::Options atlasOptions;
  float scale = options.rasterScale;
  // Zero or less follows the window, within limits: a viewport a third of the reference height
  // gives 0.5, and one twice that height gives 1.
  if (scale <= 0)
    scale = std::clamp(static_cast<float>(window.viewport().height) / Screen::kReferenceHeight, 0.5f, 1.0f);
  atlasOptions.rasterScale = scale;
  impl->atlas = std::make_unique<SpriteAtlas>(atlasOptions);
  if (!options.spritesFolder.empty()) impl->atlas->AddFolder(options.spritesFolder);
  impl->atlas->Build();

  glGenVertexArrays(1, &impl->vao);
  // The vertex array records the attribute pointers, the buffer each one reads and the index
  // buffer, so it must be bound before all of them are set up. Flush then needs only to bind it
  // again.
  glBindVertexArray(impl->vao);
  glGenBuffers(1, &impl->vbo);
  glGenBuffers(1, &impl->ebo);
  glBindBuffer(GL_ARRAY_BUFFER, impl->vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, impl->ebo);
  auto attr = [](GLuint index, GLint count, GLenum type, GLboolean normalized, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, normalized, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  };
  attr(0, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, x));
  attr(1, 2, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, lu));
  attr(2, 4, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, fu));
  // Normalized bytes reach the shader as 0 to 1, so 255 becomes 1.0.
  attr(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(DrawVertex, r));
  attr(4, 1, GL_FLOAT, GL_FALSE, offsetof(DrawVertex, texture));
  glBindVertexArray(0);
  // Compiling the default variant here reports a broken shader at start-up instead of leaving
  // sprites undrawn later.
  if (!impl->programs.Get(Material::kDefaultShader, {})) {
    if (error) *error = "the default sprite shader does not compile";
    return nullptr;
  }
  return std::unique_ptr<RenderModule>(new RenderModule(std::move(impl)));
}

RenderModule::RenderModule(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is complete; unique_ptr could not delete it from the header.
RenderModule::~RenderModule() = default;

void RenderModule::OnRender() { impl_->Render(); }
SpriteAtlas& RenderModule::atlas() { return *impl_->atlas; }
Font& RenderModule::font() { return *impl_->font; }
const RenderStats& RenderModule::stats() const { return impl_->stats; }
// Keeps only the address, so a source must be removed before it is destroyed. Sources draw in the
// order added, later ones on top; one added twice draws twice, and RemoveOverlay takes out both
// entries.
void RenderModule::AddOverlay(OverlaySource& source) { impl_->overlays.push_back(&source); }
void RenderModule::RemoveOverlay(OverlaySource& source) { std::erase(impl_->overlays, &source); }

void RenderModule::Finish() const { glFinish(); }

// Both size pointers must be valid. Before the first rendered frame the size is 0 by 0 and the
// result is empty. GL returns the bottom row first, so rows are copied in reverse: with h = 3,
// output row 0 comes from row 2.
std::vector<uint8_t> RenderModule::ReadPixels(int* width, int* height) const {
  int w = impl_->fboWidth, h = impl_->fboHeight;
  *width = w, *height = h;
  std::vector<uint8_t> flipped(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  if (!impl_->fbo) return {};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, impl_->fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<uint8_t> out(flipped.size());
  size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(flipped.data() + static_cast<size_t>(h - 1 - y) * row, row,
                out.data() + static_cast<size_t>(y) * row);
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // the screen is opaque
  return out;
}

bool RenderModule::SaveScreenshot(const std::string& path, std::string* error) const {
  int w = 0, h = 0;
  std::vector<uint8_t> pixels = ReadPixels(&w, &h);
  return WritePng(path, w, h, pixels, error);
}

}  // namespace pg
