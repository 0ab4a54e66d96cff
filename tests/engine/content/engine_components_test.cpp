// The readers of the engine's own components as templates write them: a shot's
// body, trigger circle and trail land with their values, and bad values fail
// naming the file and the field.
#include "engine/content/engine_components.h"

#include <gtest/gtest.h>

#include "engine/content/prefab_factory.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/trail_renderer.h"

namespace pg {
namespace {

// Returns a fresh registry holding the engine's own components, so templates can name them without
// any game code.
ComponentRegistry Engines() {
  ComponentRegistry registry;
  RegisterEngineComponents(registry);
  return registry;
}

// The file name given here is what errors start with, and "shot" names the root object when the
// record has no name of its own.
PrefabRecord Parse(const std::string& text) {
  return ParsePrefab(ParseJsonText(text, "prefabs/shot.json"), "prefabs/shot.json", "shot");
}

TEST(EngineComponentsTest, AShotsBodyColliderAndTrailKeepTheirValues) {
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  // The trail sits on a child object and the body and collider on the root, so both levels of the
  // template are read.
  GameObject& shot = BuildTemplate(scene, Parse(R"({
    "components": [{"component": "Rigidbody2D", "bodyType": "Kinematic"},
                   {"component": "CircleCollider2D", "radius": 0.2, "isTrigger": true}],
    "children": [{"name": "Trail", "components": [{"component": "TrailRenderer", "time": 0.3,
      "startWidth": 0.2, "endWidth": 0.05, "sortingOrder": 4,
      "colorGradient": [{"color": "#FFFFFFCC", "time": 0}, {"color": "#FF000000", "time": 1}]}]}]
  })"), Engines());
  // The checks run on a copy and not on the template, so each value has to survive both the
  // reading and the cloning.
  GameObject& copy = scene.Instantiate(shot);
  ASSERT_NE(copy.GetComponent<Rigidbody2D>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  const auto* circle = copy.GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius(), 0.2f);
  EXPECT_TRUE(circle->isTrigger());
  // The trail belongs to the child "Trail", so a plain GetComponent on the root would not find it.
  const auto* trail = copy.GetComponentInChildren<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  EXPECT_FLOAT_EQ(trail->time, 0.3f);
  EXPECT_FLOAT_EQ(trail->endWidth, 0.05f);
  EXPECT_EQ(trail->sortingOrder, 4);
  ASSERT_EQ(trail->colorGradient.size(), 2u);
  // The alpha byte CC is 204, and 204 / 255 = 0.8. The colour's last two digits are therefore its
  // alpha.
  EXPECT_FLOAT_EQ(trail->colorGradient[0].color.a, 0.8f);
  EXPECT_FLOAT_EQ(trail->colorGradient[1].time, 1);
}

TEST(EngineComponentsTest, BadValuesNameTheField) {
  struct Case {
    const char* component;
    const char* what;
  };
  // Zero itself is refused for the radius and the trail time. Gradient times must stay within 0 to
  // 1 and must not go backwards: with 0.6 followed by 0.2, the error names the second key, index
  // 1.
  const Case cases[] = {
      {R"({"component": "Rigidbody2D", "bodyType": "Floating"})",
       "components[0].bodyType: unknown body type 'Floating'; expected one of Dynamic, Kinematic, Static"},
      {R"({"component": "CircleCollider2D", "radius": 0})", "components[0].radius: must be above 0"},
      {R"({"component": "TrailRenderer", "time": 0})", "components[0].time: must be above 0"},
      {R"({"component": "TrailRenderer", "colorGradient": [{"color": "#FFFFFF", "time": 1.5}]})",
       "components[0].colorGradient[0].time: must lie between 0 and 1"},
      {R"({"component": "TrailRenderer",
           "colorGradient": [{"color": "#FFFFFF", "time": 0.6}, {"color": "#FFFFFF", "time": 0.2}]})",
       "components[0].colorGradient[1].time: keys must come in ascending time"},
  };
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  const ComponentRegistry registry = Engines();
  for (const Case& c : cases) {
    try {
      // Each fragment becomes the only component of a template, which is why the expected paths
      // start at components[0]. Parsing and building both sit inside the try, so an error from
      // either is compared.
      BuildTemplate(scene, Parse(std::string(R"({"components": [)") + c.component + "]}"), registry);
      ADD_FAILURE() << "accepted " << c.component;
    } catch (const ContentError& e) {
      // The whole message is compared, with the file prefix added here to keep the table short.
      EXPECT_EQ(std::string(e.what()), std::string("prefabs/shot.json: ") + c.what);
    }
  }
}

}  // namespace
}  // namespace pg
