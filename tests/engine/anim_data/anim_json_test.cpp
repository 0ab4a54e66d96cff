// Reading clips and animator controllers from data files.
#include "engine/anim_data/anim_json.h"

#include <gtest/gtest.h>

#include "engine/anim/anim_world.h"
#include "engine/object/transform.h"

namespace pg {
namespace {

// The events are listed out of time order so that the test can see them sorted. The error cases
// below edit this text by exact match, so rewording it means updating them too.
const char* kClip = R"({
  "name": "wave", "length": 0.5,
  "tracks": [{"path": "Body", "property": "position", "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [4, 2]}]},
             {"path": "Body/Arm", "property": "active", "keys": [{"time": 0, "value": true}]}],
  "events": [{"time": 0.25, "operation": "Probe.Note", "string": "late"},
             {"time": 0.125, "operation": "Probe.Note", "string": "early"}]
})";

// With hp defaulting to 3, the "any" transition (hp less than 1) stays shut, and only the trigger
// can move the animator out of idle.
const char* kController = R"({
  "parameters": [{"name": "go", "type": "trigger"}, {"name": "hp", "type": "int", "default": 3}],
  "states": [{"name": "idle", "clip": "wave"}, {"name": "done", "clip": "wave", "loop": false, "speed": 2}],
  "default": "idle",
  "transitions": [{"from": "idle", "to": "done", "exitTime": 1, "conditions": [{"parameter": "go", "mode": "if"}]},
                  {"from": "any", "to": "idle", "conditions": [{"parameter": "hp", "mode": "less", "value": 1}]}]
})";

// Reads a clip the way a loader would. RejectUnread has to come last: it reports the fields that
// nothing has read by then, which is how a misspelt name is caught. The callback decides which
// operation names an event may use.
std::shared_ptr<AnimClip> Clip(const std::string& text, const AnimOperations& operations) {
  const std::string file = "wave.json";
  const nlohmann::json doc = ParseJsonText(text, file);
  JsonReader reader(doc, file);
  auto clip = ReadAnimClip(reader, [&](std::string_view name) { return operations.Has(name); });
  reader.RejectUnread();
  return clip;
}

// Works like Clip, but resolves clip names through a callback that knows only the given clip. Any
// other name yields null, which the reader reports as an unknown clip.
std::shared_ptr<AnimatorController> Controller(const std::string& text,
                                               std::shared_ptr<const AnimClip> clip) {
  const std::string file = "hero.json";
  const nlohmann::json doc = ParseJsonText(text, file);
  JsonReader reader(doc, file);
  auto controller = ReadAnimatorController(
      reader, [&](const std::string& name) { return name == clip->name ? clip : nullptr; });
  reader.RejectUnread();
  return controller;
}

TEST(AnimJson, ReadsAClipAndAControllerThatPlay) {
  AnimWorld world;
  // The clip is checked against the operations of the same AnimatorSystem that plays it, so the
  // world is made first.
  auto clip = Clip(kClip, GetService<AnimatorSystem>().operations());
  ASSERT_EQ(clip->events.size(), 2u);
  EXPECT_EQ(clip->events[0].argument, AnimArgument(std::string("early")));  // sorted by time
  auto controller = Controller(kController, clip);
  ASSERT_EQ(controller->transitions.size(), 2u);
  EXPECT_EQ(controller->transitions[1].from, AnimTransition::kAnyState);

  Animator& animator = world.Animate(controller);
  EXPECT_EQ(animator.GetInt("hp"), 3);
  // The trigger is set at the start, but the transition also has an exitTime of 1, so it has to
  // stay set until the clip has run through once.
  animator.SetTrigger("go");
  world.Frames(4);  // 0.25 s
  // Halfway through the 0.5 s clip the body is halfway to [4, 2]. The "late" event sits at exactly
  // 0.25 s and has already fired, so an event counts as soon as its time is reached.
  EXPECT_EQ(world.body.transform().localPosition(), (Vec3{2, 1, 0}));
  EXPECT_EQ(world.fired, (std::vector<std::string>{"early", "late"}));
  world.Frames(4);  // the exit time of one pass
  EXPECT_EQ(animator.currentStateName(), "done");
}

// One broken document and the error it must cause. Only the start of the message is compared, so
// the rest of its wording can change freely.
struct BadCase {
  const char* what;
  bool clip;  // a clip, else a controller
  std::string text;
  std::string error;  // the start of what()
};

class AnimJsonErrors : public testing::TestWithParam<BadCase> {};

// A controller case first loads the unedited kClip, so the error it meets comes from the
// controller text. Each expected prefix begins with the file name that Clip or Controller passes
// to the reader.
TEST_P(AnimJsonErrors, NameTheFileAndField) {
  const BadCase& c = GetParam();
  AnimWorld world;
  const auto& operations = GetService<AnimatorSystem>().operations();
  try {
    if (c.clip)
      Clip(c.text, operations);
    else
      Controller(c.text, Clip(kClip, operations));
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error) << e.what();
  }
}

// Swaps the first occurrence only. If the text is not found, the expectation names it and
// std::string::replace then throws std::out_of_range, so a case cannot quietly run on an unbroken
// document.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

// Each case breaks one thing, and the indices in the errors count document order: the "late" event
// is events[0] here although sorting puts it second. Replacing "0.5," hits the length because that
// is its first occurrence. In misspelt_field the absent path is no error in itself; the leftover
// "pth" is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimJsonErrors,
    testing::Values(
        BadCase{"unregistered_operation", true,
                Replace(kClip, "\"Probe.Note\", \"string\": \"late\"", "\"Probe.Gone\""),
                "wave.json: events[0].operation: no operation 'Probe.Gone'"},
        BadCase{"keys_out_of_order", true,
                Replace(kClip, "\"time\": 0.5, \"value\": [4", "\"time\": -1, \"value\": [4"),
                "wave.json: tracks[0].keys[1].time: keys must be in time order"},
        BadCase{"unknown_property", true, Replace(kClip, "\"position\"", "\"tint\""),
                "wave.json: tracks[0].property:"},
        BadCase{"misspelt_field", true, Replace(kClip, "\"path\": \"Body\"", "\"pth\": \"Body\""),
                "wave.json: tracks[0].pth:"},
        BadCase{"two_arguments", true,
                Replace(kClip, "\"string\": \"late\"", "\"string\": \"late\", \"int\": 1"),
                "wave.json: events[0]: an event takes at most one"},
        BadCase{"zero_length", true, Replace(kClip, "0.5,", "0,"), "wave.json: length: must be above 0"},
        BadCase{"unknown_parameter", false,
                Replace(kController, "\"parameter\": \"go\"", "\"parameter\": \"jump\""),
                "hero.json: transitions[0].conditions[0].parameter: no parameter 'jump'"},
        BadCase{"mode_of_another_type", false, Replace(kController, "\"mode\": \"less\"", "\"mode\": \"if\""),
                "hero.json: transitions[1].conditions[0].mode: does not apply"},
        BadCase{"unknown_state", false, Replace(kController, "\"to\": \"done\"", "\"to\": \"dead\""),
                "hero.json: transitions[0].to: no state 'dead'"},
        BadCase{"unknown_clip", false,
                Replace(kController, "\"clip\": \"wave\", \"loop\"", "\"clip\": \"run\", \"loop\""),
                "hero.json: states[1].clip: no clip 'run'"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace pg
