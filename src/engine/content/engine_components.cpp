/*
 * Reads the engine's own components from template data, with one reader per type. A reader gets a
 * component that was just added and mostly passes its present value as the fallback, so absent
 * fields keep the component's defaults. Values that break a rule fail through the JsonReader,
 * which names the field. Readers of renderers finish with ReadRenderer for the fields those types
 * share. None of them uses the PrefabContext, so these components queue no lookups.
 */
#include "engine/content/engine_components.h"

#include <memory>

#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/render/trail_renderer.h"

namespace pg {
namespace {

// Goes through AsVec3 and drops z, so it accepts and refuses what AsVec3 does.
Vec2 ReadVec2(const JsonReader& r) { return r.AsVec3().xy(); }

// A single number means a range without spread: 2 gives {2, 2}, while [1, 3] gives {1, 3}. An
// absent field returns the fallback whole.
FloatRange ReadRange(const JsonReader& fields, std::string_view key, FloatRange fallback) {
  auto member = fields.Find(key);
  if (!member) return fallback;
  if (member->json().is_number()) {
    float v = member->AsFloat();
    return {v, v};
  }
  Vec2 r = ReadVec2(*member);
  return {r.x, r.y};
}

Color ReadColor(const JsonReader& fields, std::string_view key, Color fallback) {
  auto member = fields.Find(key);
  return member ? member->AsColor() : fallback;
}

// Sorting and material of any renderer.
void ReadRenderer(Renderer& r, const JsonReader& fields) {
  if (auto layer = fields.Find("sortingLayer")) r.SetSortingLayer(layer->AsString());
  r.sortingOrder = fields.Int("sortingOrder", r.sortingOrder);
  auto shader = fields.Find("shader");
  auto keywords = fields.Find("keywords");
  auto floats = fields.Find("floats");
  // With no material field the renderer keeps the material it has. Any one of the three is enough
  // to replace it.
  if (!shader && !keywords && !floats) return;
  // A new Material for each component read, so two components with equal fields do not share one.
  // Keywords or floats without a shader go on the default shader.
  auto material = std::make_shared<Material>(shader ? shader->AsString() : Material::kDefaultShader);
  if (keywords)
    for (size_t i = 0; i < keywords->size(); ++i) material->EnableKeyword((*keywords)[i].AsString());
  // The names come from the raw JSON, but each value is read through the JsonReader, so a wrong
  // one is reported with its own path.
  if (floats)
    for (auto it = floats->json().begin(); it != floats->json().end(); ++it)
      material->SetFloat(it.key(), (*floats)[it.key()].AsFloat());
  r.sharedMaterial = std::move(material);
}

void ReadSprite(SpriteRenderer& s, const JsonReader& fields, const PrefabContext&) {
  s.sprite = fields.String("sprite", s.sprite);
  s.color = ReadColor(fields, "color", s.color);
  s.flipX = fields.Bool("flipX", s.flipX);
  s.flipY = fields.Bool("flipY", s.flipY);
  // Set only when authored; otherwise the sprite keeps the size it was made with.
  if (auto size = fields.Find("size")) s.size = ReadVec2(*size);
  ReadRenderer(s, fields);
}

void ReadText(TextRenderer& t, const JsonReader& fields, const PrefabContext&) {
  t.text = fields.String("text", t.text);
  t.fontSize = fields.Float("fontSize", t.fontSize);
  t.color = ReadColor(fields, "color", t.color);
  ReadRenderer(t, fields);
}

void ReadParticles(ParticleSystem& p, const JsonReader& fields, const PrefabContext&) {
  p.duration = fields.Float("duration", p.duration);
  p.looping = fields.Bool("looping", p.looping);
  p.playOnAwake = fields.Bool("playOnAwake", p.playOnAwake);
  // These three take either a number or a pair, see ReadRange.
  p.startLifetime = ReadRange(fields, "startLifetime", p.startLifetime);
  p.startSpeed = ReadRange(fields, "startSpeed", p.startSpeed);
  p.startSize = ReadRange(fields, "startSize", p.startSize);
  p.startColor = ReadColor(fields, "startColor", p.startColor);
  p.endColor = ReadColor(fields, "endColor", p.endColor);
  p.gravityModifier = fields.Float("gravityModifier", p.gravityModifier);
  p.maxParticles = fields.Int("maxParticles", p.maxParticles);
  p.rateOverTime = fields.Float("rateOverTime", p.rateOverTime);
  if (auto shape = fields.Find("shape")) {
    // Names are matched exactly, case included: "circle" fails instead of falling back to the
    // default shape.
    const std::string name = shape->AsString();
    if (name == "Point")
      p.shape = ParticleSystem::Shape::Point;
    else if (name == "Circle")
      p.shape = ParticleSystem::Shape::Circle;
    else if (name == "Cone")
      p.shape = ParticleSystem::Shape::Cone;
    else
      shape->Fail("unknown shape '" + Clip(name) + "'; expected one of Point, Circle, Cone");
  }
  // Read whatever the shape is, so a template may carry a radius or an angle that its shape has no
  // part in choosing.
  p.radius = fields.Float("radius", p.radius);
  p.coneAngle = fields.Float("coneAngle", p.coneAngle);
  p.endSizeMultiplier = fields.Float("endSizeMultiplier", p.endSizeMultiplier);
  p.drag = fields.Float("drag", p.drag);
  p.sprite = fields.String("sprite", p.sprite);
  p.scaleWithTransform = fields.Bool("scaleWithTransform", p.scaleWithTransform);
  ReadRenderer(p, fields);
}

// Positions are usually set by the line's owner at run time; colour keys in time order.
void ReadLine(LineRenderer& l, const JsonReader& fields, const PrefabContext&) {
  if (auto points = fields.Find("positions")) {
    // An authored list replaces the default points instead of adding to them; an empty list leaves
    // none.
    l.positions.clear();
    for (size_t i = 0; i < points->size(); ++i) l.positions.push_back((*points)[i].AsVec3());
  }
  l.useWorldSpace = fields.Bool("useWorldSpace", l.useWorldSpace);
  l.startWidth = fields.Float("startWidth", l.startWidth);
  l.endWidth = fields.Float("endWidth", l.endWidth);
  l.startColor = ReadColor(fields, "startColor", l.startColor);
  l.endColor = ReadColor(fields, "endColor", l.endColor);
  if (auto keys = fields.Find("colorGradient")) {
    l.colorGradient.clear();
    for (size_t i = 0; i < keys->size(); ++i) {
      const JsonReader key = (*keys)[i];
      const float time = key["time"].AsFloat();
      if (time < 0 || time > 1) key["time"].Fail("must lie between 0 and 1");
      // Equal times pass: 0, 0.5, 0.5, 1 is accepted, while 0, 0.5, 0.4 fails at the third key.
      // The empty test guards back() on the first key.
      if (!l.colorGradient.empty() && time < l.colorGradient.back().time)
        key["time"].Fail("keys must be in time order");
      // Added only after its time has passed both checks, so the next key is compared with a valid
      // one.
      l.colorGradient.push_back({time, key["color"].AsColor()});
    }
  }
  l.sprite = fields.String("sprite", l.sprite);
  if (auto mode = fields.Find("textureMode")) {
    const std::string name = mode->AsString();
    if (name == "Stretch")
      l.textureMode = LineRenderer::TextureMode::Stretch;
    else if (name == "Tile")
      l.textureMode = LineRenderer::TextureMode::Tile;
    else
      mode->Fail("unknown texture mode '" + Clip(name) + "'; expected one of Stretch, Tile");
  }
  ReadRenderer(l, fields);
}

void ReadBox(BoxCollider2D& box, const JsonReader& fields, const PrefabContext&) {
  // Size and offset touch the collider only when authored, while the trigger flag is set each
  // time, to its present value if the field is absent.
  if (auto size = fields.Find("size")) box.SetSize(ReadVec2(*size));
  if (auto offset = fields.Find("offset")) box.SetOffset(ReadVec2(*offset));
  box.SetIsTrigger(fields.Bool("isTrigger", box.isTrigger()));
}

// The walk's speed and destination are set at run time by whoever steers it.
void ReadNavAgent(NavAgent& a, const JsonReader& fields, const PrefabContext&) {
  // Reads a number that has to be above 0. The negated test also turns away NaN, which compares
  // false with everything. The fallback goes through the same test, so a default of 0 or less
  // would be reported too, even with the field absent.
  auto positive = [&](std::string_view key, float fallback) {
    const float v = fields.Float(key, fallback);
    if (!(v > 0)) fields.FailAt(key, "must be above 0");
    return v;
  };
  a.radius = positive("radius", a.radius);
  a.acceleration = positive("acceleration", a.acceleration);
  a.angularSpeed = positive("angularSpeed", a.angularSpeed);
  a.stoppingDistance = fields.Float("stoppingDistance", a.stoppingDistance);
  // Unlike the three values above, 0 is allowed here.
  if (a.stoppingDistance < 0) fields.FailAt("stoppingDistance", "must not be negative");
  a.priority = fields.Int("priority", a.priority);
  a.avoidance = fields.Bool("avoidance", a.avoidance);
  a.updateRotation = fields.Bool("updateRotation", a.updateRotation);
}

void ReadCircle(CircleCollider2D& circle, const JsonReader& fields, const PrefabContext&) {
  circle.SetRadius(fields.Float("radius", circle.radius()));
  // Checks the radius the collider reports, which covers its default as well as an authored value.
  if (!(circle.radius() > 0)) fields.FailAt("radius", "must be above 0");
  if (auto offset = fields.Find("offset")) circle.SetOffset(ReadVec2(*offset));
  circle.SetIsTrigger(fields.Bool("isTrigger", circle.isTrigger()));
}

void ReadBody(Rigidbody2D& body, const JsonReader& fields, const PrefabContext&) {
  // Without this field the body keeps the type it was made with. An unknown name fails and lists
  // the accepted ones.
  if (auto type = fields.Find("bodyType")) {
    const std::string name = type->AsString();
    if (name == "Dynamic")
      body.SetBodyType(RigidbodyType2D::Dynamic);
    else if (name == "Kinematic")
      body.SetBodyType(RigidbodyType2D::Kinematic);
    else if (name == "Static")
      body.SetBodyType(RigidbodyType2D::Static);
    else
      type->Fail("unknown body type '" + Clip(name) + "'; expected one of Dynamic, Kinematic, Static");
  }
  body.SetGravityScale(fields.Float("gravityScale", body.gravityScale()));
}

// Gradient keys as [{"color": "#RRGGBBAA", "time": 0..1}], in ascending time.
std::vector<GradientKey> ReadGradient(const JsonReader& list) {
  // Built aside and returned whole, so a bad key fails before the trail's own gradient is touched.
  std::vector<GradientKey> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    const JsonReader key = list[i];
    const float time = key["time"].AsFloat();
    // Both ends are allowed. Times are checked against the range first and then against the key
    // before, so the error names the rule that was broken.
    if (!(time >= 0 && time <= 1)) key["time"].Fail("must lie between 0 and 1");
    if (!keys.empty() && time < keys.back().time) key["time"].Fail("keys must come in ascending time");
    keys.push_back({time, key["color"].AsColor()});
  }
  return keys;
}

void ReadTrail(TrailRenderer& t, const JsonReader& fields, const PrefabContext&) {
  t.time = fields.Float("time", t.time);
  // Applies to the default too: the trail's time is above 0 once this reader is through.
  if (!(t.time > 0)) fields.FailAt("time", "must be above 0");
  t.startWidth = fields.Float("startWidth", t.startWidth);
  t.endWidth = fields.Float("endWidth", t.endWidth);
  t.startColor = ReadColor(fields, "startColor", t.startColor);
  t.endColor = ReadColor(fields, "endColor", t.endColor);
  // An absent field keeps the present gradient, while an empty list replaces it with no keys.
  if (auto gradient = fields.Find("colorGradient")) t.colorGradient = ReadGradient(*gradient);
  t.minVertexDistance = fields.Float("minVertexDistance", t.minVertexDistance);
  t.emitting = fields.Bool("emitting", t.emitting);
  t.sprite = fields.String("sprite", t.sprite);
  ReadRenderer(t, fields);
}

}  // namespace

// The strings are the type names that templates use, so renaming one breaks the templates that
// mention it. Call this once per registry: Register throws on a name it already has, so a second
// call fails at "SpriteRenderer", and so would a game component registered under one of these
// names.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer", ReadSprite);
  registry.Register<TextRenderer>("TextRenderer", ReadText);
  registry.Register<ParticleSystem>("ParticleSystem", ReadParticles);
  registry.Register<LineRenderer>("LineRenderer", ReadLine);
  registry.Register<BoxCollider2D>("BoxCollider2D", ReadBox);
  registry.Register<NavAgent>("NavAgent", ReadNavAgent);
  registry.Register<CircleCollider2D>("CircleCollider2D", ReadCircle);
  registry.Register<Rigidbody2D>("Rigidbody2D", ReadBody);
  registry.Register<TrailRenderer>("TrailRenderer", ReadTrail);
}

}  // namespace pg
