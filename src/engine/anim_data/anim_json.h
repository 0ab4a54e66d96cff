#pragma once
// Readers of clips and animator controllers from data files. Errors are
// ContentErrors naming the file and the field ("file: tracks[0].keys[1].time: ...").
// The caller runs RejectUnread() on the document once every reader is done.
// This folder lives apart from the animator: the Engine owns the animator, and content
// readers sit above the Engine, so one folder holding both would make a cycle.
//
// Clip:
//   {"name": "hit", "length": 0.5,
//    "tracks": [{"path": "Body/Arm", "property": "position",
//                "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [0, 1]}]}],
//    "events": [{"time": 0.25, "operation": "Enemy.Hit", "int": 2}]}
// Properties and their values: position, rotation (Euler degrees), scale: [x, y(, z)];
// color: "#RRGGBB(AA)"; sprite: a name; active: true / false. An event takes at
// most one argument: "string", "int" or "float".
//
// Controller:
//   {"parameters": [{"name": "attack", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
//    "states": [{"name": "idle", "clip": "idle", "loop": true, "speed": 1}],
//    "default": "idle",
//    "transitions": [{"from": "any", "to": "idle", "exitTime": 0.9,
//                     "conditions": [{"parameter": "speed", "mode": "less", "value": 0.1}]}]}
// Modes: if, ifNot (bools, triggers); greater, less, equals, notEqual (ints, floats).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/anim_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/content/json_reader.h"

namespace pg {

// Whether an event's operation name is one the game handles; without a check
// any name is taken (and an unknown one does nothing when it fires).
using AnimOperationCheck = std::function<bool(std::string_view name)>;
std::shared_ptr<AnimClip> ReadAnimClip(const JsonReader& reader,
                                       const AnimOperationCheck& knownOperation = {});

// The clip a state names, or null when there is none (an error).
using AnimClipLookup = std::function<std::shared_ptr<const AnimClip>(const std::string& name)>;
std::shared_ptr<AnimatorController> ReadAnimatorController(const JsonReader& reader,
                                                           const AnimClipLookup& clips);

}  // namespace pg
