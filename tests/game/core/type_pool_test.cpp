/*
 * Exercises a TypePool manager through ShotPool: building stores from templates, taking objects
 * out, giving them back and clearing. MakePool fills in the settings and then activates the
 * object, after which a test works with the finished stores. Log output is captured throughout,
 * because the failing cases report through it and the good ones must stay silent.
 */
#include "game/core/type_pool.h"

#include <gtest/gtest.h>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/core/pool_test_types.h"

namespace pg {
namespace {

using test::BigShot;
using test::OwnedShot;
using test::Shot;
using test::ShotPool;

class TypePoolTest : public test::SceneFixture {
 protected:
  template <class T>
  T& Template(const char* name) {
    return scene.CreateTemplate(name).AddComponent<T>();
  }
  // The manager's stores are built when its object is activated.
  ShotPool& MakePool(std::vector<ShotPool::PoolInfo> infos, bool manual = false) {
    // Has to be inactive while the two settings are filled in, or activation would come too early
    // to see them.
    GameObject& g = CreateInactive("Pools");
    ShotPool& pool = g.AddComponent<ShotPool>();
    pool.poolsInfo = std::move(infos);
    pool.manualPoolInitialization = manual;
    g.SetActive(true);
    return pool;
  }

  ScopedLogCapture capture;
};

TEST_F(TypePoolTest, KeepsOneStorePerConcreteClassUnderItsParent) {
  GameObject& bigShelf = scene.CreateObject("big shelf");
  // Each entry holds a template, the number of copies and a parent. This gives two Shots below the
  // manager and one BigShot below the shelf.
  ShotPool& pool = MakePool({{&Template<Shot>("Shot"), 2, {}}, {&Template<BigShot>("Big"), 1, &bigShelf}});
  EXPECT_EQ(pool.gameObject().transform().childCount(), 2);  // default parent: the manager
  EXPECT_EQ(bigShelf.transform().childCount(), 1);

  BigShot* big = pool.Get<BigShot>();
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(&big->gameObject().transform(), bigShelf.transform().GetChild(0));
  Shot* shot = pool.Get<Shot>();
  ASSERT_NE(shot, nullptr);
  // Looks at the object's real class, because a BigShot would fit into a Shot pointer as well.
  EXPECT_EQ(typeid(*shot), typeid(Shot));

  pool.Return(big);  // back into its own class's store
  // Getting the very same object back shows that it was queued again and not replaced by a new
  // copy.
  EXPECT_EQ(pool.Get<BigShot>(), big);
  EXPECT_TRUE(capture.sink().entries.empty());
}

TEST_F(TypePoolTest, ClassWithoutStoreIsLoggedAndAnsweredWithNone) {
  ShotPool& pool = MakePool({{&Template<Shot>("Shot"), 1, {}}});
  EXPECT_EQ(pool.Get(typeid(BigShot)), nullptr);
  EXPECT_EQ(pool.Get<BigShot>(), nullptr);
  auto lines = capture.sink().PlainMessages();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[ShotPool] Error: [Pools] No pool for BigShot");
}

TEST_F(TypePoolTest, ReturnedObjectOfAClassWithoutStoreIsDestroyed) {
  ShotPool& pool = MakePool({{&Template<Shot>("Shot"), 1, {}}});
  // Instantiated directly, so the manager meets this object for the first time in Return.
  Ref<BigShot> stray = scene.Instantiate(Template<BigShot>("Big"));
  pool.Return(stray);
  EXPECT_TRUE(capture.sink().Contains("[ShotPool] Warning: [Pools] No pool for BigShot; destroying."));
  RunFrames();
  EXPECT_FALSE(stray);
  pool.Return(stray);  // a dead object is ignored
  pool.Return(nullptr);
  // Still only the first warning: returning a dead object or null logs nothing.
  EXPECT_EQ(capture.sink().entries.size(), 1u);
}

TEST_F(TypePoolTest, MissingTemplateIsLoggedAndALaterTemplateOfTheSameClassWins) {
  Shot& early = Template<Shot>("Early");
  Shot& late = Template<Shot>("Late");
  // The empty entry in the middle must not keep the one after it from being processed.
  ShotPool& pool = MakePool({{&early, 1, {}}, {nullptr, 1, {}}, {&late, 1, {}}});
  EXPECT_EQ(capture.sink().PlainMessages(),
            (std::vector<std::string>{"[ShotPool] Error: [Pools] prefab missing in poolsInfo!"}));
  Shot* got = pool.Get<Shot>();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->gameObject().name(), "Late");
}

TEST_F(TypePoolTest, ManualInitializationBuildsNoStores) {
  ShotPool& pool = MakePool({{&Template<Shot>("Shot"), 3, {}}}, true);
  // Three copies would hang here if the stores had been built.
  EXPECT_EQ(pool.gameObject().transform().childCount(), 0);
  EXPECT_EQ(pool.Get<Shot>(), nullptr);
}

TEST_F(TypePoolTest, OwnedObjectLearnsItsManager) {
  ShotPool& pool = MakePool({{&Template<OwnedShot>("Owned"), 1, {}}});
  OwnedShot* shot = pool.Get<OwnedShot>();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->owner.get(), &pool);
}

TEST_F(TypePoolTest, ClearPoolDestroysQueuedCopiesAndForgetsTheStores) {
  ShotPool& pool = MakePool({{&Template<Shot>("Shot"), 2, {}}});
  // One of the two copies is now out, and the other is still queued.
  Ref<Shot> out = pool.Get<Shot>();
  pool.ClearPool();
  RunFrames();
  EXPECT_TRUE(out);
  // The copy that was handed out survives and is still a child of the manager; the queued one is
  // gone.
  EXPECT_EQ(pool.gameObject().transform().childCount(), 1);
  EXPECT_EQ(pool.Get<Shot>(), nullptr);
}

}  // namespace
}  // namespace pg
