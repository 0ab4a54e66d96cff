/*
 * Checks the life of pooled copies: made inactive under a parent, taken with Get, given back with
 * Return and destroyed by Dispose. The pool hands copies out first in, first out and makes a new
 * one when its store is empty. The enters and exits counters on Shot show when a copy goes into
 * and out of the store.
 */
#include "game/core/object_pool.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "common/scene_fixture.h"
#include "engine/log/log.h"
#include "game/core/pool_test_types.h"

namespace pg {
namespace {

using test::Shot;

class ObjectPoolTest : public test::SceneFixture {
 protected:
  GameObject& shelf = scene.CreateObject("shelf");
  Shot& prefab = scene.CreateTemplate("Shot").AddComponent<Shot>();
};

TEST_F(ObjectPoolTest, CopiesAreMadeInactiveUnderTheParentAndHandedOutOldestFirst) {
  ObjectPool<Shot> pool(&prefab, 3, &shelf);
  ASSERT_EQ(shelf.transform().childCount(), 3);
  std::vector<Shot*> made;
  // Children are listed in the order they were made, so made[i] is the i-th copy queued.
  for (Transform* t : shelf.transform().children()) {
    EXPECT_FALSE(t->gameObject().activeSelf());
    made.push_back(t->gameObject().GetComponent<Shot>());
  }

  // Two Gets leave made[2] queued. Returning `first` puts it behind, so the next Gets give made[2]
  // and then `first`.
  Shot* first = pool.Get();
  Shot* second = pool.Get();
  EXPECT_EQ(first, made[0]);
  EXPECT_EQ(second, made[1]);
  EXPECT_EQ(first->exits, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());  // Get does not activate

  first->gameObject().SetActive(true);
  pool.Return(first);
  // One after a single Return: filling the store at construction does not count as an enter.
  EXPECT_EQ(first->enters, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_EQ(pool.Get(), made[2]);  // the oldest queued, not the one just returned
  EXPECT_EQ(pool.Get(), first);
  EXPECT_EQ(shelf.transform().childCount(), 3);
}

TEST_F(ObjectPoolTest, EmptyStoreGrowsByOneCopyPerRequest) {
  ObjectPool<Shot> pool(&prefab, 0, &shelf);
  EXPECT_EQ(shelf.transform().childCount(), 0);
  Shot* a = pool.Get();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->exits, 1);
  EXPECT_EQ(shelf.transform().childCount(), 1);
  Shot* b = pool.Get();
  EXPECT_NE(b, a);
  EXPECT_EQ(shelf.transform().childCount(), 2);
  pool.Return(a);
  EXPECT_EQ(pool.Get(), a);  // reused, no new copy
  EXPECT_EQ(shelf.transform().childCount(), 2);
}

TEST_F(ObjectPoolTest, ReturningAQueuedObjectAgainDoesNotQueueItTwice) {
  ObjectPool<Shot> pool(&prefab, 0, &shelf);
  Shot* a = pool.Get();
  pool.Return(a);
  {
    // Covers only the second Return, so the one warning must come from it.
    ScopedLogCapture capture;
    pool.Return(a);
    EXPECT_EQ(capture.sink().entries.size(), 1u);
    EXPECT_EQ(capture.sink().entries[0].channel, LogChannel::Warning);
  }
  EXPECT_EQ(a->enters, 1);
  EXPECT_EQ(pool.Get(), a);
  Shot* next = pool.Get();
  EXPECT_NE(next, a);  // a second Get would otherwise hand out a again
}

TEST_F(ObjectPoolTest, GetSkipsCopiesThatWereDestroyed) {
  struct Case {
    const char* what;
    bool flush;  // destruction done, or only requested this frame
  };
  for (Case c : {Case{"destroyed", true}, Case{"destroy requested", false}}) {
    SCOPED_TRACE(c.what);
    // A parent for each case, so children 0 and 1 are the copies of this pool alone.
    GameObject& parent = scene.CreateObject(c.what);
    ObjectPool<Shot> pool(&prefab, 2, &parent);
    Shot* doomed = parent.transform().GetChild(0)->gameObject().GetComponent<Shot>();
    Shot* survivor = parent.transform().GetChild(1)->gameObject().GetComponent<Shot>();
    scene.Destroy(doomed->gameObject());
    if (c.flush) RunFrames();
    EXPECT_EQ(pool.Get(), survivor);
    // Held by a Ref so that a copy wrongly destroyed in the frames below would read as empty.
    Ref<Shot> fresh = pool.Get();  // the store is empty now: a new copy
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->gameObject().destroyPending());
    RunFrames();
    EXPECT_TRUE(fresh);
    // Two copies made, one destroyed and one added leave two.
    EXPECT_EQ(parent.transform().childCount(), 2);
  }
}

TEST_F(ObjectPoolTest, ReturningNothingOrADeadObjectIsIgnored) {
  ObjectPool<Shot> pool(&prefab, 0, &shelf);
  // A Ref, so that no dangling pointer is passed to Return once the object is destroyed.
  Ref<Shot> a = pool.Get();
  scene.Destroy(a->gameObject());
  RunFrames();
  pool.Return(a);
  pool.Return(nullptr);
  EXPECT_EQ(pool.Count(), 0u);
}

TEST_F(ObjectPoolTest, DisposeDestroysOnlyQueuedCopies) {
  ObjectPool<Shot> pool(&prefab, 2, &shelf);
  Ref<Shot> out = pool.Get();
  // Get took child 0, the oldest, without moving it to another parent, so child 1 is the copy
  // still queued.
  Ref<Shot> queued = shelf.transform().GetChild(1)->gameObject().GetComponent<Shot>();
  pool.Dispose();
  RunFrames();
  EXPECT_TRUE(out);
  EXPECT_FALSE(queued);
  EXPECT_EQ(pool.Count(), 0u);
}

TEST_F(ObjectPoolTest, MissingTemplateIsAnArgumentError) {
  EXPECT_THROW(ObjectPool<Shot>(nullptr, 1, &shelf), std::invalid_argument);
}

}  // namespace
}  // namespace pg
