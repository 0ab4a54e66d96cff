// The shipped enemy templates animate through the game's clip operations: an
// attack fires its hit event once, a death its end event once, on a headless engine.
#include <gtest/gtest.h>

#include "common/content_fixture.h"
#include "common/scene_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/content/prefab_factory.h"
#include "engine/service/current_services.h"
#include "game/content/anim_operation_kinds.h"
#include "game/content/content_database.h"
#include "game/effects/animation_trigger.h"
#include "game/scene/game_animation.h"
#include "game/scene/game_components.h"

namespace pg {
namespace {

class EnemyAnimationTest : public test::SceneFixture {
 protected:
  EnemyAnimationTest() { RegisterGameAnimOperations(GetService<AnimatorSystem>().operations()); }

  // The template's visual subtree, copied into the scene with its controllers bound.
  GameObject& Visual(const EnemyPrefab& info) {
    GameObject& root = BuildTemplate(scene, *info.record, GameComponents());
    BindTemplateAnimators(root, info.animators);
    const GameObject* visual = PrefabContext(root).Find("Visual");
    EXPECT_NE(visual, nullptr);
    return scene.Instantiate(*visual);
  }
};

TEST_F(EnemyAnimationTest, EveryOperationContentAcceptsHasAHandler) {
  const AnimOperations& operations = GetService<AnimatorSystem>().operations();
  for (std::string_view name : kAnimOperations) EXPECT_TRUE(operations.Has(name)) << name;
}

TEST_F(EnemyAnimationTest, EveryTemplateStrikesOnceAndEndsItsDeathOnce) {
  const auto& enemies = testing::GameContent().All<EnemyPrefab>();
  ASSERT_EQ(enemies.size(), 21u);
  for (const EnemyPrefab* info : enemies) {
    SCOPED_TRACE(info->record->file);
    GameObject& visual = Visual(*info);
    auto* animator = visual.GetComponentInChildren<Animator>();
    auto* relay = visual.GetComponentInChildren<AnimationTrigger>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(relay, nullptr);
    ASSERT_EQ(animator->gameObject().GetComponent<AnimationTrigger>(), relay) << "events reach the relay";
    int strikes = 0, ends = 0;
    relay->OnTriggered.Subscribe([&] { ++strikes; });
    relay->OnTriggered2.Subscribe([&] { ++ends; });

    animator->SetBool("Moving", true);
    RunFrames(30);
    EXPECT_EQ(animator->currentStateName(), "walk");
    animator->SetBool("Moving", false);
    animator->SetBool("Attacking", true);
    animator->SetTrigger("Attack");
    RunFrames(60);  // one attack clip and back to idle
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(animator->currentStateName(), "idle");

    animator->SetBool("Stunned", true);
    animator->SetTrigger("Hit");
    RunFrames(30);
    EXPECT_EQ(animator->currentStateName(), "hit") << "held while stunned";
    animator->SetBool("Stunned", false);
    RunFrames(2);
    EXPECT_EQ(animator->currentStateName(), "idle");

    animator->SetBool("Died", true);
    animator->SetTrigger("Die");
    animator->SetTrigger("Hit");  // a late hit does not leave the death
    RunFrames(120);
    EXPECT_EQ(animator->currentStateName(), "death");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(strikes, 1);
    scene.Destroy(visual);
  }
}

}  // namespace
}  // namespace pg
