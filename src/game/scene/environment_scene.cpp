#include "game/scene/environment_scene.h"

#include <array>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "game/effects/environment_controller.h"

namespace pg {
namespace {

constexpr float kColumnWidth = 8.4f;
constexpr int kBackdropOrder = -20;  // below the board's tiles
// The board is built centred on the column in its setup view, a unit higher per
// row, while a row is only 1.12 units: the setup anchor keeps the shortest board
// (four rows) clear of the shop row and the tallest (six) clear of the wall. In
// battle the column sits a unit lower, clearing the field.
constexpr float kHomeAnchorY = -4;
constexpr float kSetupAnchorY = -6.1f;
constexpr float kBattleAnchorY = kSetupAnchorY - 1;

struct Look {
  const char* name;
  Color background;  // the field around the column
};
constexpr std::array kLooks{Look{"meadow", {0.17f, 0.44f, 0.78f, 1}}, Look{"desert", {0.36f, 0.3f, 0.62f, 1}},
                            Look{"snow", {0.12f, 0.52f, 0.6f, 1}}};

GameObject& Anchor(Scene& scene, GameObject& parent, const char* name, float y) {
  GameObject& g = scene.CreateObject(name, &parent);
  g.transform().SetPosition({0, y, 0});
  return g;
}

void AddSprite(Scene& scene, GameObject& parent, const std::string& sprite, Vec3 at, Vec2 size, int order) {
  GameObject& g = scene.CreateObject(sprite, &parent);
  g.transform().SetLocalPosition(at);
  SpriteRenderer& r = g.AddComponent<SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
}

// A piece per look below `parent`, each drawing `part` offset from the piece's origin.
void AddPieces(Scene& scene, GameObject& parent, const char* part, Vec3 offset, Vec2 size, int order) {
  for (const Look& look : kLooks) {
    GameObject& piece = scene.CreateObject(look.name, &parent);
    AddSprite(scene, piece, std::string("env_") + look.name + "_" + part, offset, size, order);
  }
}

}  // namespace

EnvironmentController& AddEnvironment(Scene& scene, GameObject& parent) {
  GameObject& object = scene.CreateObject("EnvironmentController", &parent);
  EnvironmentController& env = object.AddComponent<EnvironmentController>();
  env.mainMenuTarget = &Anchor(scene, object, "MainMenuTarget", kHomeAnchorY);
  env.buildingSetupTarget = &Anchor(scene, object, "BuildingSetupTarget", kSetupAnchorY);
  env.battleTarget = &Anchor(scene, object, "BattleTarget", kBattleAnchorY);

  GameObject& column = scene.CreateObject("Environment", &object);
  env.environmentParent = &column;
  GameObject& props = scene.CreateObject("Props", &column);
  GameObject& tops = scene.CreateObject("Tops", &column);
  GameObject& middles = scene.CreateObject("Middles", &column);
  GameObject& bottoms = scene.CreateObject("Bottoms", &column);
  env.environmentPropsParent = &props;
  env.baseTopsParent = &tops;
  env.middleParent = &middles;
  env.baseBottomParent = &bottoms;

  // The middle is two units high, so its y scale is its half-height; the top rests
  // on it and the bottom hangs below.
  AddPieces(scene, middles, "middle", {}, {kColumnWidth, 2}, kBackdropOrder);
  AddPieces(scene, tops, "top", {0, 0.5f, 0}, {kColumnWidth, 1.2f}, kBackdropOrder + 1);
  AddPieces(scene, bottoms, "bottom", {0, -0.75f, 0}, {kColumnWidth, 1.6f}, kBackdropOrder + 1);
  for (const Look& look : kLooks) {
    GameObject& decor = scene.CreateObject(look.name, &props);
    const std::string sprite = std::string("env_") + look.name + "_prop";
    AddSprite(scene, decor, sprite, {-5.5f, -2.6f, 0}, {1.5f, 2.06f}, kBackdropOrder + 2);
    AddSprite(scene, decor, sprite, {5.6f, -0.6f, 0}, {1.2f, 1.65f}, kBackdropOrder + 2);
  }
  // The whole column, tops included, follows the stretch; the look picks the
  // middle and bottom pieces.
  env.top = &tops;
  env.middle = &middles.transform().GetChild(0)->gameObject();
  env.bottom = &bottoms.transform().GetChild(0)->gameObject();
  for (const Look& look : kLooks) env.environmentColors.push_back(look.background);
  env.SetEnvironment(0);  // the game camera is handed over once it is placed
  return env;
}

}  // namespace pg
