#pragma once
// The entry scene: a camera and the loading screen (backdrop, logo, bar,
// percentage and version line) under one canvas group, driven by the
// EntrySceneController. Built inactive and activated at the end, so references are
// set before any Awake.
#include "engine/object/scene.h"

namespace pg {

class SceneLoader;
class EntrySceneController;
class ContentDatabase;

EntrySceneController& BuildEntryScene(Scene& scene);

// Registers the entry scene (build index 0) and the game scene (1), sets the
// application's version and opens the entry scene. Call once after the engine and
// its loader exist.
Scene& BootGame(SceneLoader& loader, const ContentDatabase* content = nullptr);

// Loading-screen layout, world units (the view is 13.2 x 28.68 units).
namespace entry_layout {
inline constexpr float kBarY = -10.2f;
inline constexpr float kBarFillWidth = 9.8f;
inline constexpr float kBarFillHeight = 0.8f;
inline constexpr float kBarFillY = 0.07f;  // the track sits above the frame's shadow
}  // namespace entry_layout

}  // namespace pg
