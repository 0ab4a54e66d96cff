/*
 * Drives an Engine frame by frame and compares the order in which component hooks write to one
 * shared trace. The fixture points gTrace at its own vector, components append their object's name
 * and the hook, and a test clears the trace when its setup should not count. On top of that come
 * checks of template copying, lookups, world poses, fixed steps and destruction, mostly through
 * Ref handles that show whether an object still lives.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace pg {
namespace {

// Null whenever no ObjectTest is running, so components used elsewhere record nothing.
std::vector<std::string>* gTrace = nullptr;

// Records every lifecycle call with its object's name.
struct Recorder : ComponentOf<Recorder> {
  Ref<GameObject> buddy;  // points inside the template; remapped on copy
  void Say(const char* what) { if (gTrace) gTrace->push_back(gameObject().name() + ":" + what); }
  void Awake() override { Say("Awake"); }
  void OnEnable() override { Say("OnEnable"); }
  void Start() override { Say("Start"); }
  void Update() override { Say("Update"); }
  void OnDisable() override { Say("OnDisable"); }
  void OnDestroy() override { Say("OnDestroy"); }
};

class ObjectTest : public ::testing::Test {
 protected:
  void SetUp() override { gTrace = &trace; }
  // The fixture's members are destroyed after TearDown, so hooks that run while the engine goes
  // down find null here and leave the trace alone.
  void TearDown() override { gTrace = nullptr; }
  // Sixty calls make one second of unscaled time.
  void Frame() { engine.Frame(1.0f / 60); }
  std::vector<std::string> trace;
  Engine engine;
  Scene& scene = engine.CreateScene("test");
};

TEST_F(ObjectTest, LifecycleOrderWithDeferredDestructionSeenThroughHandles) {
  GameObject& a = scene.CreateObject("a");
  Ref<Recorder> rec = &a.AddComponent<Recorder>();
  Ref<GameObject> handle = &a;
  Frame();
  scene.Destroy(a);
  EXPECT_TRUE(handle);  // alive until the frame ends
  Frame();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(rec);
  // The second Update belongs to the frame that began after Destroy: a queued object still gets
  // its full frame, and OnDisable and OnDestroy follow only at the end of it.
  EXPECT_EQ(trace, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update",
                                             "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(ObjectTest, InactiveObjectsWakeOnFirstActivationAndChildrenGoWithTheirParent) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent);
  parent.SetActive(false);
  // The child is active itself, but its parent is not, so adding the component must not wake it.
  child.AddComponent<Recorder>();
  EXPECT_TRUE(trace.empty());
  parent.SetActive(true);
  // Activation runs Awake and OnEnable at once. Start is missing because it waits for the next
  // frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  trace.clear();
  Ref<GameObject> childRef = &child;
  scene.Destroy(parent);
  Frame();  // Start and Update still run in the frame of the Destroy call
  EXPECT_FALSE(childRef);
  EXPECT_EQ(trace, (std::vector<std::string>{"c:Start", "c:Update", "c:OnDisable", "c:OnDestroy"}));
}

TEST_F(ObjectTest, InstantiateCopiesATemplateAndRemapsInnerReferences) {
  GameObject& tmpl = scene.CreateTemplate("t");
  GameObject& inner = scene.CreateObject("inner", &tmpl);
  Recorder& r = tmpl.AddComponent<Recorder>();
  r.buddy = &inner;
  EXPECT_TRUE(trace.empty());  // templates never wake
  // Passing true includes inactive objects, so null here shows that templates are left out of the
  // search altogether, not just skipped as inactive.
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), nullptr);

  GameObject& copy = scene.Instantiate(tmpl);
  Recorder* copied = copy.GetComponent<Recorder>();
  ASSERT_NE(copied, nullptr);
  // The template's buddy is its own child, so the copy's buddy must be the copy's child. Without
  // the remapping it would still point into the template.
  EXPECT_EQ(copied->buddy.get(), &copy.transform().GetChild(0)->gameObject());
  // Both hooks run inside Instantiate, with no Frame call needed.
  EXPECT_EQ(trace, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
  EXPECT_EQ(scene.FindObjectOfType<Recorder>(), copied);
}

TEST_F(ObjectTest, LookupsFollowHierarchyOrderAndSkipInactiveUnlessAsked) {
  GameObject& root = scene.CreateObject("root");
  GameObject& first = scene.CreateObject("first", &root);
  GameObject& second = scene.CreateObject("second", &root);
  Recorder& a = first.AddComponent<Recorder>();
  Recorder& b = second.AddComponent<Recorder>();
  first.SetActive(false);
  // first comes earlier in the hierarchy but is inactive, so the search passes over it to second.
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &b);
  EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &a);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&a, &b}));
  // Moving second to the front reverses the result, so the order comes from the sibling index and
  // not from creation.
  second.transform().SetSiblingIndex(0);
  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&b, &a}));
}

TEST_F(ObjectTest, WorldPoseComposesThroughParents) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent);
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetLocalRotation(Quat::FromZ(90));
  parent.transform().SetLocalScale({2, 2, 1});
  child.transform().SetLocalPosition({1, 0, 0});
  // The parent's scale turns (1,0,0) into (2,0,0), its quarter turn about z makes that (0,2,0),
  // and its position gives (10,2,0).
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  child.SetParent(nullptr);  // keeps the world pose
  EXPECT_NEAR(child.transform().position().y, 2, 1e-5);
  // The parent's factor of 2 has to move into the child's local scale for the world pose to stay
  // the same.
  EXPECT_NEAR(child.transform().localScale().x, 2, 1e-5);
}

TEST_F(ObjectTest, TimeScaleSixRunsMoreFixedStepsNotLongerOnes) {
  struct Stepper : ComponentOf<Stepper> {
    int steps = 0;
    float lastDelta = 0;
    void FixedUpdate() override {
      ++steps;
      // Read inside FixedUpdate, deltaTime gives the fixed step and not the frame's length.
      lastDelta = GameTime().deltaTime();
    }
  };
  Stepper& s = scene.CreateObject("s").AddComponent<Stepper>();
  for (int i = 0; i < 60; ++i) Frame();
  int normal = s.steps;
  engine.time().SetTimeScale(6);
  for (int i = 0; i < 60; ++i) Frame();
  // One second in steps of 0.02 gives 50. At scale 6 the same 60 frames cover six seconds, hence
  // 300 more. The margin of 1 allows for time left over that does not yet fill a step.
  EXPECT_NEAR(normal, 50, 1);
  EXPECT_NEAR(s.steps - normal, 300, 1);
  EXPECT_FLOAT_EQ(s.lastDelta, 0.02f);
}

// Passes call components in object creation order, whatever order they were
// enabled in, see changes made earlier in the same pass, and reach every class
// that overrides the hook, also one that inherits ComponentOf from its base.
TEST_F(ObjectTest, PassesFollowCreationOrderAndSeeChangesMadeDuringThePass) {
  struct Ticks : ComponentOf<Ticks> {
    std::function<void()> onUpdate;
    void Update() override {
      if (gTrace) gTrace->push_back(gameObject().name());
      // Runs after the name is recorded, so changes made by the callback can only show in the
      // entries that follow.
      if (onUpdate) onUpdate();
    }
  };
  struct Quiet : ComponentOf<Quiet> {};
  // Has no ComponentOf of its own, only the one from Quiet, which overrides nothing. Its Update
  // must be found all the same.
  struct LoudSubclass : Quiet {
    void Update() override { if (gTrace) gTrace->push_back(gameObject().name() + ":sub"); }
  };
  struct LateOnly : ComponentOf<LateOnly> {
    void LateUpdate() override { if (gTrace) gTrace->push_back(gameObject().name() + ":late"); }
  };
  GameObject& a = scene.CreateObject("a");
  GameObject& b = scene.CreateObject("b");
  GameObject& c = scene.CreateObject("c");
  GameObject& d = scene.CreateObject("d");
  a.AddComponent<Ticks>();
  Ticks& bt = b.AddComponent<Ticks>();
  c.AddComponent<Ticks>();
  Ticks& dt = d.AddComponent<Ticks>();
  b.AddComponent<LoudSubclass>();
  b.AddComponent<LateOnly>();
  Frame();
  // Back from the pool last, still updated first.
  a.SetActive(false);
  a.SetActive(true);
  dt.SetEnabled(false);
  // b runs in the middle of the pass: c is still to come and gets switched off, d is still to come
  // and gets switched on.
  bt.onUpdate = [&] {
    c.SetActive(false);
    dt.SetEnabled(true);
  };
  trace.clear();
  Frame();
  // a leads although it was enabled last, c is gone, d runs in the very pass that enabled it, and
  // LateUpdate follows once the whole Update pass is over.
  EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "b:sub", "d", "b:late"}));
}

// Passes skip classes that lack the hook; any doubt means calling it.
TEST(FramePassesTest, AClassJoinsThePassesOfTheHooksItOverrides) {
  struct None : ComponentOf<None> {};
  struct Late : ComponentOf<Late> {
   protected:
    // Protected here and private below: limited access to an override must not hide it from the
    // passes.
    void LateUpdate() override {}
  };
  struct PrivateFixed : ComponentOf<PrivateFixed> {
   private:
    void FixedUpdate() override {}
  };
  // Takes Late as its base through the second argument and overrides nothing, so the pass comes
  // from the inherited hook.
  struct Inherited : ComponentOf<Inherited, Late> {};
  // Derives straight from Component and supplies its own Clone, so nothing has worked out its
  // hooks and it has to join every pass.
  struct Unknown : Component {
    std::unique_ptr<Component> Clone() const override { return nullptr; }
  };
  struct Case {
    const char* name;
    std::unique_ptr<Component> component;
    unsigned passes;
  } cases[] = {
      {"none", std::make_unique<None>(), 0},
      {"late", std::make_unique<Late>(), kLateUpdatePass},
      {"private fixed", std::make_unique<PrivateFixed>(), kFixedUpdatePass},
      {"inherited", std::make_unique<Inherited>(), kLateUpdatePass},
      {"not a ComponentOf", std::make_unique<Unknown>(), kAllPasses},
  };
  for (auto& c : cases) EXPECT_EQ(c.component->framePasses(), c.passes) << c.name;
}

// Destroy requests that outlive their target: the flush must skip them, not read
// freed memory (the sanitizer build catches the old fault).
TEST_F(ObjectTest, QueuedDestroysWhoseTargetDiedFirstAreSkipped) {
  struct DestroysOther : ComponentOf<DestroysOther> {
    Component* victim = nullptr;
    // victim is a raw pointer that is still valid here because first is flushed before second. The
    // request queued by this call then outlives the component, which dies with second.
    void OnDestroy() override { gameObject().scene()->Destroy(*victim); }
  };
  // A component queued alone, then its object removed at once.
  GameObject& a = scene.CreateObject("a");
  scene.Destroy(a.AddComponent<Recorder>());
  scene.DestroyImmediate(a);
  // A component queued by an OnDestroy of the same flush, after its own object
  // has already been freed there.
  GameObject& first = scene.CreateObject("first");
  GameObject& second = scene.CreateObject("second");
  Ref<Recorder> victim = &second.AddComponent<Recorder>();
  first.AddComponent<DestroysOther>().victim = victim.get();
  scene.Destroy(first);
  scene.Destroy(second);
  GameObject& keeper = scene.CreateObject("keeper");
  // Drops what the setup recorded for a and second, so that the trace below holds the flush alone.
  trace.clear();
  scene.FlushDestroyed();
  EXPECT_FALSE(victim);
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_EQ(scene.roots(), (std::vector<GameObject*>{&keeper}));
  // One OnDisable and one OnDestroy show that the victim was taken down once, with its object, and
  // not again for the late request.
  EXPECT_EQ(trace, (std::vector<std::string>{"second:OnDisable", "second:OnDestroy"}));
}

// Spawners instantiate in Awake; the outer copy must still find its own component.
TEST_F(ObjectTest, InstantiateOfAComponentReturnsItsCopyWhenAwakeInstantiatesToo) {
  struct Spawner : ComponentOf<Spawner> {
    Ref<GameObject> spawn;
    void Awake() override {
      // Runs while the outer Instantiate is still under way. The child's own spawn is empty, so
      // the nesting ends after one level.
      if (spawn) gameObject().scene()->Instantiate(*spawn);
    }
  };
  GameObject& child = scene.CreateTemplate("child");
  child.AddComponent<Spawner>();
  GameObject& parent = scene.CreateTemplate("parent");
  Spawner& prefab = parent.AddComponent<Spawner>();
  // child lies outside the parent template, so the copy's reference still leads to the child
  // template.
  prefab.spawn = &child;
  Spawner* copy = scene.Instantiate(prefab);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, &prefab);
  EXPECT_EQ(copy->gameObject().name(), "parent");
  // The copies of parent and child are the two roots. The templates do not count.
  EXPECT_EQ(scene.roots().size(), 2u);
}

}  // namespace
}  // namespace pg
