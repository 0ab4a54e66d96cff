#pragma once
// A UI scene for the pop and looping animations: an element on the canvas, time
// run in fixed frames, readings of its scale, rotation and anchored position.
#include "common/ui_fixture.h"
#include "engine/object/game_object.h"

namespace pg::test {

class UiAnimationFixture : public UiFixture {
 protected:
  // A fresh element, inactive so a test sets its components up before they wake.
  GameObject& Element(const char* name = "Element") {
    GameObject& g = Box(name, {200, 200}, {100, 100}).gameObject();
    g.SetActive(false);
    return g;
  }
  static float ScaleOf(const GameObject& g) { return g.transform().localScale().x; }
  static float AngleOf(const GameObject& g) {
    float z = g.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  }
  static Vec2 Anchored(const GameObject& g) { return g.GetComponent<RectTransform>()->anchoredPosition(); }
};

}  // namespace pg::test
