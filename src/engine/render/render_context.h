#pragma once
// What a renderer sees while it emits its geometry: the frame's draw list, the
// sprite atlas, the font, and the alpha of the groups above it. Built by the render
// module (or a test) once per frame; renderers never keep it.
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/sprite_atlas.h"

namespace pg {

struct RenderContext {
  DrawList* list = nullptr;
  const SpriteAtlas* atlas = nullptr;
  Font* font = nullptr;       // nullptr: text is not drawn
  float alpha = 1;            // product of the alpha groups above the renderer
  float pixelsPerUnit = 100;  // text sizes are pixels of the reference design

  // Frame of a named sprite, or of the white block when missing or empty.
  const SpriteFrame& FrameOrWhite(int id) const {
    return atlas->frame(id >= 0 && id < atlas->frameCount() ? id : atlas->whiteFrame());
  }
};

}  // namespace pg
