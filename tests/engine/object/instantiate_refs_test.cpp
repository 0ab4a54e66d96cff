#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace pg {
namespace {

// Something ahead of the component in memory, so a Ref<Muzzle> and the Muzzle's
// Object part sit at different addresses.
struct Tagged {
  virtual ~Tagged() = default;
  int tag = 7;
};
struct Muzzle : Tagged, ComponentOf<Muzzle> {};

// Holds Refs in every shape a component may: plain, in vectors, in structs in
// vectors, in maps, and in a member whose copy goes through temporaries.
struct Wiring : ComponentOf<Wiring> {
  struct Slot {
    int index = 0;
    Ref<GameObject> object;
  };
  // Copies through a reversed temporary, so Refs made during the copy die before
  // the remap runs.
  struct Reversed {
    std::vector<Ref<GameObject>> refs;
    Reversed() = default;
    Reversed(const Reversed& other) {
      std::vector<Ref<GameObject>> scratch(other.refs.rbegin(), other.refs.rend());
      std::reverse(scratch.begin(), scratch.end());
      refs = scratch;
    }
  };

  Ref<GameObject> root;
  Ref<GameObject> barrel;
  Ref<Muzzle> muzzle;
  Ref<Component> muzzleAsComponent;
  Ref<GameObject> outside;
  Ref<GameObject> otherTemplate;
  Ref<GameObject> gone;
  std::vector<Ref<GameObject>> list;
  std::vector<Slot> slots;
  std::map<std::string, Ref<Muzzle>> byName;
  Reversed reversed;
  Transient<Ref<GameObject>> cache;
};

// Points back up from a child of the template.
struct Up : ComponentOf<Up> {
  Ref<GameObject> root;
  Ref<Wiring> wiring;
};

class InstantiateRefsTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.CreateScene("test");
};

TEST_F(InstantiateRefsTest, RefsIntoTheTemplateFollowTheCopyWhateverHoldsThem) {
  GameObject& outside = scene.CreateObject("outside");
  GameObject& shell = scene.CreateTemplate("shell");
  GameObject& turret = scene.CreateTemplate("turret");
  GameObject& barrel = scene.CreateObject("barrel", &turret);
  GameObject& base = scene.CreateObject("base", &turret);
  GameObject& doomed = scene.CreateObject("doomed", &turret);
  Muzzle& muzzle = barrel.AddComponent<Muzzle>();
  Up& up = base.AddComponent<Up>();
  Wiring& w = turret.AddComponent<Wiring>();
  up.root = &turret;
  up.wiring = &w;
  w.root = &turret;
  w.barrel = &barrel;
  w.muzzle = &muzzle;
  w.muzzleAsComponent = &muzzle;
  w.outside = &outside;
  w.otherTemplate = &shell;
  w.gone = &doomed;
  w.list = {&barrel, &outside, &base};
  w.slots = {{0, &base}, {1, &shell}};
  w.byName = {{"main", &muzzle}};
  w.reversed.refs = {&barrel, &outside};
  w.cache = &barrel;
  scene.DestroyImmediate(doomed);

  GameObject& copy = scene.Instantiate(turret);
  GameObject& barrelCopy = copy.transform().GetChild(0)->gameObject();
  GameObject& baseCopy = copy.transform().GetChild(1)->gameObject();
  Muzzle* muzzleCopy = barrelCopy.GetComponent<Muzzle>();
  Wiring* c = copy.GetComponent<Wiring>();
  Up* upCopy = baseCopy.GetComponent<Up>();
  ASSERT_TRUE(muzzleCopy && c && upCopy);

  struct Case {
    const char* ref;
    const Object* got;
    const Object* want;
  };
  const Case cases[] = {
      {"root", c->root.TryGet(), &copy},
      {"child", c->barrel.TryGet(), &barrelCopy},
      {"component behind another base", c->muzzle.TryGet(), muzzleCopy},
      {"component through a base-class Ref", c->muzzleAsComponent.TryGet(), muzzleCopy},
      {"object outside the template", c->outside.TryGet(), &outside},
      {"another template", c->otherTemplate.TryGet(), &shell},
      {"vector [0]", c->list[0].TryGet(), &barrelCopy},
      {"vector [1], outside", c->list[1].TryGet(), &outside},
      {"vector [2]", c->list[2].TryGet(), &baseCopy},
      {"struct in a vector", c->slots[0].object.TryGet(), &baseCopy},
      {"struct in a vector, other template", c->slots[1].object.TryGet(), &shell},
      {"map", c->byName.at("main").TryGet(), muzzleCopy},
      {"copied through temporaries [0]", c->reversed.refs[0].TryGet(), &barrelCopy},
      {"copied through temporaries [1]", c->reversed.refs[1].TryGet(), &outside},
      {"child up to the root", upCopy->root.TryGet(), &copy},
      {"child up to a component of the root", upCopy->wiring.TryGet(), c},
  };
  for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.ref;
  EXPECT_EQ(c->muzzle->tag, 7);  // the typed pointer is usable, not just the handle
  EXPECT_TRUE(c->gone.handle().slot != 0 && !c->gone.alive()) << "a dead Ref stays dead, not empty";
  EXPECT_FALSE(c->cache.alive()) << "a transient Ref is not copied";
  // The template keeps its own.
  EXPECT_EQ(w.barrel.TryGet(), &barrel);
  EXPECT_EQ(w.list[0].TryGet(), &barrel);
}

}  // namespace
}  // namespace pg
