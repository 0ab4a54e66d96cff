// What a frame collects comes from the registry the components keep themselves in:
// it must stay in hierarchy order, and in step with enabling, re-parenting,
// copying and destruction, between one frame and the next.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/scene_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/render_collector.h"
#include "engine/render/shape_renderer.h"
#include "engine/ui/canvas_group.h"

namespace pg {
namespace {

// Collects the scene into a draw list and turns the result back into a string of object names, so
// that an expected order can be written as "cab".
class RegistryTest : public test::SceneFixture {
 protected:
  // Each shape's red channel names it: 'a' + red / 10.
  ShapeRenderer& Shape(GameObject& g) {
    auto& s = g.AddComponent<ShapeRenderer>();
    // The name's first letter becomes a multiple of 10 in the red byte: 'c' gives 20, and 20 / 10
    // leads back to 'c'. Names must therefore start with a lower-case letter near the start of the
    // alphabet.
    s.color = {static_cast<float>(g.name()[0] - 'a') * 10 / 255.0f, 0, 0, 1};
    return s;
  }
  // The shapes in submission order, by name.
  std::string Collected() {
    // Without this the shapes of the previous collection would be read again.
    list.Clear();
    RenderContext ctx;
    ctx.list = &list;
    ctx.atlas = &atlas;
    CollectRenderers(engine, ctx);
    std::string names;
    const size_t perRectangle = 5;  // the centre and four corners
    for (size_t i = 0; i < list.vertices().size(); i += perRectangle)
      names += static_cast<char>('a' + list.vertices()[i].r / 10);
    return names;
  }
  SpriteAtlas atlas;
  DrawList list;
};

TEST_F(RegistryTest, CollectionKeepsHierarchyOrderThroughEveryChange) {
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& c = scene.CreateObject("c");
  ShapeRenderer& shapeA = Shape(a);
  Shape(b);
  Shape(c);
  struct Step {
    const char* name;
    std::function<void()> change;
    const char* expected;
  };
  // Each step starts from the state the one before it left, so their order matters. The walk
  // visits a parent before its children and a whole subtree before the next sibling.
  const Step steps[] = {
      {"as created", [] {}, "abc"},
      {"c first among the roots", [&] { c.transform().SetSiblingIndex(0); }, "cab"},
      {"b below c", [&] { b.SetParent(&c); }, "cba"},
      {"a's shape off", [&] { shapeA.SetEnabled(false); }, "cb"},
      {"a's shape on again", [&] { shapeA.SetEnabled(true); }, "cba"},
      {"a inactive", [&] { a.SetActive(false); }, "cb"},
      {"a active", [&] { a.SetActive(true); }, "cba"},
      {"a copy of the live b, as a root", [&] { scene.Instantiate(b); }, "cbab"},
      {"a child of b, before c's own child d",
       [&] {
         // d is created before e but still comes after it: e lies in b's subtree, and b is an
         // earlier child of c. That gives c, b, e, d, then the roots a and the copied b.
         GameObject& d = scene.CreateObject("d", &c);
         Shape(d);
         Shape(scene.CreateObject("e", &b));
       },
       "cbedab"},
      {"c waiting for destruction hides its whole tree", [&] { engine.Destroy(c); }, "ab"},
      {"and after the frame", [&] { RunFrames(); }, "ab"},
  };
  for (const Step& s : steps) {
    // Apart from the last step no frame runs between a change and its collection, so the registry
    // has to be right at once.
    s.change();
    EXPECT_EQ(Collected(), s.expected) << s.name;
  }
}

TEST_F(RegistryTest, GroupAddedAboveAnAlreadyCollectedShapeFadesIt) {
  GameObject& panel = scene.CreateObject("panel");
  Shape(scene.CreateObject("a", &panel));
  // Collecting before the group exists matters: anything remembered about the shape's parents here
  // must be renewed once the group is added.
  Collected();
  EXPECT_EQ(list.vertices().front().a, 255);
  auto& group = panel.AddComponent<CanvasGroup>();
  group.alpha = 0.5f;
  Collected();
  EXPECT_EQ(list.vertices().front().a, ColorByte(0.5f));
  group.SetEnabled(false);
  Collected();
  EXPECT_EQ(list.vertices().front().a, 255);
}

TEST_F(RegistryTest, MainCameraIsTheTaggedActiveOneElseTheFirstInHierarchyOrder) {
  GameObject& first = scene.CreateObject("first");
  first.AddComponent<Camera>();
  GameObject& tagged = scene.CreateObject("tagged");
  tagged.SetTag("MainCamera");
  auto& taggedCamera = tagged.AddComponent<Camera>();
  // Starts disabled, so the first step shows that the tag alone does not make a camera the main
  // one.
  taggedCamera.SetEnabled(false);
  GameObject& later = scene.CreateObject("later");
  later.AddComponent<Camera>();
  struct Step {
    const char* name;
    std::function<void()> change;
    GameObject* expected;
  };
  const Step steps[] = {
      {"tagged one disabled", [] {}, &first},
      {"tagged one enabled", [&] { taggedCamera.SetEnabled(true); }, &tagged},
      {"tagged one's object inactive", [&] { tagged.SetActive(false); }, &first},
      {"a later camera moved first", [&] { later.transform().SetSiblingIndex(0); }, &later},
      {"the first camera gone", [&] { scene.DestroyImmediate(later); }, &first},
  };
  for (const Step& s : steps) {
    s.change();
    // Looked up anew for each step, since the step may have disabled or destroyed the camera found
    // before.
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr) << s.name;
    EXPECT_EQ(&main->gameObject(), s.expected) << s.name;
  }
  // The tagged object is still inactive and the later one is gone, so no usable camera is left and
  // the result is null.
  scene.DestroyImmediate(first);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace pg
