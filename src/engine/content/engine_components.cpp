#include "engine/content/engine_components.h"

#include <memory>

#include "engine/nav/nav_agent.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace pg {
namespace {

Vec2 ReadVec2(const JsonReader& r) { return r.AsVec3().xy(); }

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
  if (!shader && !keywords && !floats) return;
  auto material = std::make_shared<Material>(shader ? shader->AsString() : Material::kDefaultShader);
  if (keywords)
    for (size_t i = 0; i < keywords->size(); ++i) material->EnableKeyword((*keywords)[i].AsString());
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
  p.startLifetime = ReadRange(fields, "startLifetime", p.startLifetime);
  p.startSpeed = ReadRange(fields, "startSpeed", p.startSpeed);
  p.startSize = ReadRange(fields, "startSize", p.startSize);
  p.startColor = ReadColor(fields, "startColor", p.startColor);
  p.endColor = ReadColor(fields, "endColor", p.endColor);
  p.gravityModifier = fields.Float("gravityModifier", p.gravityModifier);
  p.maxParticles = fields.Int("maxParticles", p.maxParticles);
  p.rateOverTime = fields.Float("rateOverTime", p.rateOverTime);
  if (auto shape = fields.Find("shape")) {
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
  p.radius = fields.Float("radius", p.radius);
  p.coneAngle = fields.Float("coneAngle", p.coneAngle);
  p.endSizeMultiplier = fields.Float("endSizeMultiplier", p.endSizeMultiplier);
  p.drag = fields.Float("drag", p.drag);
  p.sprite = fields.String("sprite", p.sprite);
  ReadRenderer(p, fields);
}

void ReadBox(BoxCollider2D& box, const JsonReader& fields, const PrefabContext&) {
  if (auto size = fields.Find("size")) box.SetSize(ReadVec2(*size));
  if (auto offset = fields.Find("offset")) box.SetOffset(ReadVec2(*offset));
  box.SetIsTrigger(fields.Bool("isTrigger", box.isTrigger()));
}

// The walk's speed and destination are set at run time by whoever steers it.
void ReadNavAgent(NavAgent& a, const JsonReader& fields, const PrefabContext&) {
  auto positive = [&](std::string_view key, float fallback) {
    const float v = fields.Float(key, fallback);
    if (!(v > 0)) fields.FailAt(key, "must be above 0");
    return v;
  };
  a.radius = positive("radius", a.radius);
  a.acceleration = positive("acceleration", a.acceleration);
  a.angularSpeed = positive("angularSpeed", a.angularSpeed);
  a.stoppingDistance = fields.Float("stoppingDistance", a.stoppingDistance);
  if (a.stoppingDistance < 0) fields.FailAt("stoppingDistance", "must not be negative");
  a.priority = fields.Int("priority", a.priority);
  a.avoidance = fields.Bool("avoidance", a.avoidance);
  a.updateRotation = fields.Bool("updateRotation", a.updateRotation);
}

}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer", ReadSprite);
  registry.Register<TextRenderer>("TextRenderer", ReadText);
  registry.Register<ParticleSystem>("ParticleSystem", ReadParticles);
  registry.Register<BoxCollider2D>("BoxCollider2D", ReadBox);
  registry.Register<NavAgent>("NavAgent", ReadNavAgent);
}

}  // namespace pg
