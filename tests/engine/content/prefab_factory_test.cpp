/*
 * Checks how a prefab record in JSON becomes a template object and how copies of it behave.
 * ParsePrefab turns the text into a record, BuildTemplate creates the object tree and runs the
 * factory registered for each component, and Scene::Instantiate makes live copies. A small Probe
 * component with a number and an object reference stands in for game components. Errors in the
 * record surface as ContentError from either parsing or building, naming the file and the field.
 */
#include "engine/content/prefab_factory.h"

#include <gtest/gtest.h>

#include "engine/content/json_reader.h"
#include "engine/core/engine.h"

namespace pg {
namespace {

// A component whose factory reads a number and a reference to an object of the template.
struct Probe : ComponentOf<Probe> {
  float speed = 0;
  // Points inside the template on the original, and must point to the matching object inside the
  // copy after Instantiate.
  Ref<GameObject> muzzle;
};

ComponentRegistry ProbeRegistry() {
  ComponentRegistry registry;
  // The factory reads speed before muzzle, so a record with a bad speed fails on that field first.
  // Resolve looks up a path within the template, which means the child objects must exist by the
  // time it runs.
  registry.Register<Probe>("Probe", [](Probe& probe, const JsonReader& fields, const PrefabContext& prefab) {
    probe.speed = fields["speed"].AsFloat();
    probe.muzzle = &prefab.Resolve(fields["muzzle"]);
  });
  return registry;
}

PrefabRecord Parse(const std::string& text) {
  return ParsePrefab(ParseJsonText(text, "prefabs/test.json"), "prefabs/test.json", "test");
}

// Sprite is deliberately not registered, and the inactive Muzzle shows that a reference can reach
// an object that is switched off.
constexpr const char* kCannon = R"({
  "components": [{"component": "Probe", "speed": 3, "muzzle": "Holder/Muzzle"}, {"component": "Sprite"}],
  "children": [{"name": "Holder", "position": [0, 1], "children": [{"name": "Muzzle", "active": false}]}]
})";

TEST(PrefabFactoryTest, BuildsAnInertTemplateWhoseCopiesKeepTheirReferences) {
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  std::vector<std::string> unknown;
  // With a list passed in, a component name the registry does not know is collected there and the
  // rest of the template is still built.
  GameObject& cannon = BuildTemplate(scene, Parse(kCannon), ProbeRegistry(), &unknown);

  EXPECT_TRUE(cannon.isTemplate());
  EXPECT_EQ(cannon.name(), "test");  // the file name when the record names no object
  EXPECT_EQ(unknown, std::vector<std::string>{"Sprite"});
  Probe* probe = cannon.GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_FLOAT_EQ(probe->speed, 3);
  ASSERT_TRUE(probe->muzzle);
  EXPECT_EQ(probe->muzzle->name(), "Muzzle");
  EXPECT_FALSE(probe->muzzle->activeSelf());
  // The template holds a Probe, yet a search of the scene must not find it: templates take no part
  // in the scene until they are copied.
  EXPECT_EQ(scene.FindObjectOfType<Probe>(), nullptr);

  GameObject& copy = scene.Instantiate(cannon);
  Probe* copied = copy.GetComponent<Probe>();
  ASSERT_NE(copied, nullptr);
  // Two steps up lead from Muzzle through Holder to the root. A reference still aimed at the
  // template would end at cannon instead.
  EXPECT_EQ(copied->muzzle->parent()->parent(), &copy);  // the copy's own muzzle
  EXPECT_FLOAT_EQ(copied->muzzle->parent()->transform().localPosition().y, 1);
}

TEST(PrefabFactoryTest, BadRecordsNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* what;  // the error's text
  };
  // The cases cover the record's own fields and those read by the Probe factory. An empty muzzle
  // path in the last one does not matter, because the bad speed is reported before it is looked
  // up.
  const Case cases[] = {
      {R"({"children": [{"position": [0, 1]}]})", "prefabs/test.json: children[0].name: missing"},
      {R"({"components": [{"speed": 1}]})", "prefabs/test.json: components[0].component: missing"},
      {R"({"position": [1]})", "prefabs/test.json: position: expected [x, y] or [x, y, z]"},
      {R"({"colour": "red"})", "prefabs/test.json: colour: unknown field"},
      {R"({"components": [{"component": "Probe", "speed": 3, "muzzle": "Holder/Nozzle"}]})",
       "prefabs/test.json: components[0].muzzle: no object 'Holder/Nozzle' in this template"},
      {R"({"components": [{"component": "Probe", "speed": "fast", "muzzle": ""}]})",
       "prefabs/test.json: components[0].speed: expected a number, found string"},
  };
  Engine engine;
  Scene& scene = engine.CreateScene("test");
  const ComponentRegistry registry = ProbeRegistry();
  for (const Case& c : cases) {
    try {
      BuildTemplate(scene, Parse(c.text), registry);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), c.what);
    }
  }
}

TEST(PrefabFactoryTest, ATypeRegisteredTwiceIsRefused) {
  ComponentRegistry registry = ProbeRegistry();
  // The clash is over the name "Probe", already taken in ProbeRegistry, and is raised at
  // registration, before any template is built.
  EXPECT_THROW(registry.Register<Probe>("Probe"), std::logic_error);
}

}  // namespace
}  // namespace pg
