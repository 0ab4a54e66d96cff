/*
 * Turns JSON into clips and controllers, checking while it reads so that the animator can index
 * and scan without checks of its own. Names of parameters and states become indices here, which
 * fixes the reading order: parameters and states come before the default state and the transitions
 * that refer to them. Events are checked against the clip's length, so that is read before them.
 */
#include "engine/anim_data/anim_json.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pg {

// The names a file may use for each property. The array's count is written out: an entry added
// without raising it does not compile, and a count raised alone leaves a zeroed entry with an
// empty name.
template <>
struct EnumNames<AnimProperty> {
  static constexpr std::array<std::pair<AnimProperty, std::string_view>, 6> entries{{
      {AnimProperty::Position, "position"},
      {AnimProperty::Rotation, "rotation"},
      {AnimProperty::Scale, "scale"},
      {AnimProperty::Color, "color"},
      {AnimProperty::Sprite, "sprite"},
      {AnimProperty::Active, "active"},
  }};
};

template <>
struct EnumNames<AnimParamType> {
  static constexpr std::array<std::pair<AnimParamType, std::string_view>, 4> entries{{
      {AnimParamType::Trigger, "trigger"},
      {AnimParamType::Bool, "bool"},
      {AnimParamType::Int, "int"},
      {AnimParamType::Float, "float"},
  }};
};

template <>
struct EnumNames<AnimConditionMode> {
  static constexpr std::array<std::pair<AnimConditionMode, std::string_view>, 6> entries{{
      {AnimConditionMode::If, "if"},
      {AnimConditionMode::IfNot, "ifNot"},
      {AnimConditionMode::Greater, "greater"},
      {AnimConditionMode::Less, "less"},
      {AnimConditionMode::Equals, "equals"},
      {AnimConditionMode::NotEqual, "notEqual"},
  }};
};

namespace {

// Tracks keep every kind of value as a Color, so x, y, z travel in r, g, b, and
// Animator::ApplyTracks takes them out again in that order.
Color AsVectorValue(const JsonReader& value) {
  const Vec3 v = value.AsVec3();
  return {v.x, v.y, v.z, 0};
}

AnimTrack ReadTrack(const JsonReader& r) {
  r.ExpectObject();
  AnimTrack track;
  track.path = r.String("path", "");
  track.property = r["property"].AsEnum<AnimProperty>();
  const JsonReader keys = r["keys"];
  keys.ExpectArray();
  if (keys.size() == 0) keys.Fail("a track needs at least one key");
  for (size_t i = 0; i < keys.size(); ++i) {
    const JsonReader key = keys[i];
    key.ExpectObject();
    const float time = key["time"].AsFloat();
    // Equal times pass, so two keys may share a moment; only a step back in time is an error.
    if (!track.times.empty() && time < track.times.back()) key.FailAt("time", "keys must be in time order");
    track.times.push_back(time);
    const JsonReader value = key["value"];
    switch (track.property) {
      case AnimProperty::Position:
      case AnimProperty::Rotation:
      case AnimProperty::Scale:
        track.values.push_back(AsVectorValue(value));
        break;
      case AnimProperty::Color:
        track.values.push_back(value.AsColor());
        break;
      case AnimProperty::Sprite:
        track.sprites.push_back(value.AsString());
        // An empty value keeps `values` as long as `times`; the sprite names sit in their own list
        // under the same key index.
        track.values.push_back({});
        break;
      case AnimProperty::Active:
        track.values.push_back({value.AsBool() ? 1.0f : 0.0f, 0, 0, 0});
        break;
    }
  }
  return track;
}

AnimEvent ReadEvent(const JsonReader& r, float length, const AnimOperationCheck& knownOperation) {
  r.ExpectObject();
  AnimEvent event;
  event.time = r["time"].AsFloat();
  // Both ends are allowed. An event beyond the length would never fire, since playback covers
  // times only up to the length.
  if (event.time < 0 || event.time > length) r.FailAt("time", "must lie within the clip's length");
  event.operation = r["operation"].AsString();
  if (knownOperation && !knownOperation(event.operation))
    r.FailAt("operation", "no operation '" + event.operation + "' is registered");
  // Counts the argument fields present, because a second one would silently overwrite the first.
  // With none, the event keeps its default argument.
  int arguments = 0;
  if (auto s = r.Find("string")) event.argument = s->AsString(), ++arguments;
  if (auto i = r.Find("int")) event.argument = i->AsInt(), ++arguments;
  if (auto f = r.Find("float")) event.argument = f->AsFloat(), ++arguments;
  if (arguments > 1) r.Fail("an event takes at most one of string, int and float");
  return event;
}

AnimCondition ReadCondition(const JsonReader& r, const AnimatorController& controller) {
  r.ExpectObject();
  AnimCondition condition;
  const std::string name = r["parameter"].AsString();
  condition.parameter = controller.FindParameter(name);
  // The index is used to look up the type just below, so a failure has to leave the function here.
  if (condition.parameter < 0) r.FailAt("parameter", "no parameter '" + name + "'");
  condition.mode = r["mode"].AsEnum<AnimConditionMode>();
  const AnimParamType type = controller.parameters[static_cast<size_t>(condition.parameter)].type;
  const bool truth = condition.mode == AnimConditionMode::If || condition.mode == AnimConditionMode::IfNot;
  const bool flag = type == AnimParamType::Bool || type == AnimParamType::Trigger;
  // The mode must suit the type: "less" on a bool has truth false and flag true and is refused, as
  // is "if" on a float.
  if (truth != flag) r.FailAt("mode", "does not apply to parameter '" + name + "'");
  if (type == AnimParamType::Trigger && condition.mode == AnimConditionMode::IfNot)
    r.FailAt("mode", "a trigger can only be tested with 'if'");
  // If and IfNot compare with no number, so `value` is read, and required, only for the other
  // modes. An int parameter needs an int here too.
  if (!truth)
    condition.value =
        type == AnimParamType::Int ? static_cast<float>(r["value"].AsInt()) : r["value"].AsFloat();
  return condition;
}

// Only works once the controller's states are filled in; an unknown name is reported at the field
// `key`.
int StateIndex(const JsonReader& r, std::string_view key, const AnimatorController& controller) {
  const std::string name = r[key].AsString();
  const int state = controller.FindState(name);
  if (state < 0) r.FailAt(key, "no state '" + name + "'");
  return state;
}

}  // namespace

std::shared_ptr<AnimClip> ReadAnimClip(const JsonReader& r, const AnimOperationCheck& knownOperation) {
  r.ExpectObject();
  auto clip = std::make_shared<AnimClip>();
  clip->name = r["name"].AsString();
  clip->length = r["length"].AsFloat();
  // Written as a negation so that a NaN length is refused too.
  if (!(clip->length > 0)) r.FailAt("length", "must be above 0");
  if (auto tracks = r.Find("tracks")) {
    tracks->ExpectArray();
    for (size_t i = 0; i < tracks->size(); ++i) clip->tracks.push_back(ReadTrack((*tracks)[i]));
  }
  if (auto events = r.Find("events")) {
    events->ExpectArray();
    for (size_t i = 0; i < events->size(); ++i)
      clip->events.push_back(ReadEvent((*events)[i], clip->length, knownOperation));
    // Animator::FireRange stops at the first event past its range and so needs time order. The
    // stable sort keeps events of equal time in file order, which is the order they fire in.
    std::stable_sort(clip->events.begin(), clip->events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
  }
  return clip;
}

std::shared_ptr<AnimatorController> ReadAnimatorController(const JsonReader& r, const AnimClipLookup& clips) {
  r.ExpectObject();
  auto controller = std::make_shared<AnimatorController>();
  if (auto parameters = r.Find("parameters")) {
    parameters->ExpectArray();
    for (size_t i = 0; i < parameters->size(); ++i) {
      const JsonReader p = (*parameters)[i];
      p.ExpectObject();
      AnimParameter parameter;
      parameter.name = p["name"].AsString();
      // FindParameter returns the first match, so a second parameter of the same name could never
      // be reached. State names are kept unique below for the same reason.
      if (controller->FindParameter(parameter.name) >= 0)
        p.FailAt("name", "a parameter of that name exists already");
      parameter.type = p["type"].AsEnum<AnimParamType>();
      if (auto initial = p.Find("default")) {
        switch (parameter.type) {
          case AnimParamType::Trigger:
          case AnimParamType::Bool:
            parameter.initial = initial->AsBool() ? 1.0f : 0.0f;
            break;
          case AnimParamType::Int:
            parameter.initial = static_cast<float>(initial->AsInt());
            break;
          case AnimParamType::Float:
            parameter.initial = initial->AsFloat();
            break;
        }
      }
      controller->parameters.push_back(std::move(parameter));
    }
  }
  const JsonReader states = r["states"];
  states.ExpectArray();
  if (states.size() == 0) states.Fail("a controller needs at least one state");
  for (size_t i = 0; i < states.size(); ++i) {
    const JsonReader s = states[i];
    s.ExpectObject();
    AnimState state;
    state.name = s["name"].AsString();
    if (controller->FindState(state.name) >= 0) s.FailAt("name", "a state of that name exists already");
    const std::string clipName = s["clip"].AsString();
    state.clip = clips(clipName);
    // A missing clip is an error, so each state of a finished controller has one.
    if (!state.clip) s.FailAt("clip", "no clip '" + clipName + "'");
    state.loop = s.Bool("loop", true);
    state.speed = s.Float("speed", 1);
    // 0 is allowed and holds the state at its start: its clock stands still and its events do not
    // fire, while its transitions are still tried.
    if (state.speed < 0) s.FailAt("speed", "must not be negative");
    controller->states.push_back(std::move(state));
  }
  // Without a "default" field the first state listed is the default; the check above ensures there
  // is one.
  controller->defaultState = r.Has("default") ? StateIndex(r, "default", *controller) : 0;
  if (auto transitions = r.Find("transitions")) {
    transitions->ExpectArray();
    for (size_t i = 0; i < transitions->size(); ++i) {
      const JsonReader t = (*transitions)[i];
      t.ExpectObject();
      AnimTransition transition;
      // "any" is tested before the state names, so a state called "any" can be a target but not a
      // source.
      const bool any = t["from"].AsString() == "any";
      transition.from = any ? AnimTransition::kAnyState : StateIndex(t, "from", *controller);
      transition.to = StateIndex(t, "to", *controller);
      // The field's presence turns the exit time on. Loops count, so 2.5 on a looping 2 s clip
      // waits for 5 s of play, and 0 lets the transition go at once.
      if (auto exit = t.Find("exitTime")) {
        transition.hasExitTime = true;
        transition.exitTime = exit->AsFloat();
        if (transition.exitTime < 0) t.FailAt("exitTime", "must not be negative");
      }
      if (auto conditions = t.Find("conditions")) {
        conditions->ExpectArray();
        for (size_t k = 0; k < conditions->size(); ++k)
          transition.conditions.push_back(ReadCondition((*conditions)[k], *controller));
      }
      controller->transitions.push_back(std::move(transition));
    }
  }
  return controller;
}

}  // namespace pg
