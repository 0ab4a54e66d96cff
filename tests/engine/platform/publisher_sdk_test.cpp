#include "engine/platform/publisher_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace pg {
namespace {

TEST(PublisherSdk, ReportsOnceAtTheEndOfTheFirstFrameWithASubscriberEvenIfItSubscribedLate) {
  Engine engine;
  PublisherSdk sdk;
  engine.AddModule(sdk);
  engine.Frame(1.0f / 60);  // nobody listens yet: nothing is lost
  int reports = 0;
  sdk.SubscribeInitFinished([&](bool, bool) { ++reports; });
  EXPECT_EQ(reports, 0);  // never inside the subscription itself
  engine.Frame(1.0f / 60);
  engine.Frame(1.0f / 60);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(sdk.initialized());
  EXPECT_EQ(PublisherSdk::Current(), &sdk);
  engine.RemoveModule(sdk);
}

}  // namespace
}  // namespace pg
