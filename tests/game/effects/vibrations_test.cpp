/*
 * Each vibration function is run against a recording haptics backend, once for each row of a table
 * that pairs it with its cue. The fixture installs the recorder for the length of one test. The
 * same function is called first with haptics off, which must record nothing, then with haptics on,
 * which must record exactly one cue.
 */
#include "game/effects/vibrations.h"

#include <gtest/gtest.h>

#include "engine/platform/haptics.h"

namespace pg {
namespace {

struct CueCase {
  const char* name;
  void (*vibrate)();
  HapticCue cue;
};

class VibrationsTest : public ::testing::TestWithParam<CueCase> {
 protected:
  RecordingHaptics recorder;
  // Declared after the recorder it refers to, so it is destroyed first.
  ScopedHapticsBackend scoped{recorder};
};

TEST_P(VibrationsTest, PlaysItsCueOnlyWhileHapticsAreOn) {
  Haptics::SetEnabled(false);
  GetParam().vibrate();
  EXPECT_TRUE(recorder.played.empty());
  Haptics::SetEnabled(true);
  GetParam().vibrate();
  EXPECT_EQ(recorder.played, std::vector<HapticCue>{GetParam().cue});
}

INSTANTIATE_TEST_SUITE_P(Effects, VibrationsTest,
                         ::testing::Values(CueCase{"Tiny", &Vibrations::VibrateTiny, HapticCue::Light},
                                           CueCase{"Soft", &Vibrations::VibrateSoft, HapticCue::Selection},
                                           CueCase{"Medium", &Vibrations::VibrateMedium, HapticCue::Medium},
                                           CueCase{"Victory", &Vibrations::VibrateVictory,
                                                   HapticCue::Success},
                                           CueCase{"Defeat", &Vibrations::VibrateDefeat, HapticCue::Failure}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pg
