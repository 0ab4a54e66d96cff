#pragma once
// ComponentRegistry: component type name -> factory that adds the component to a
// template object and reads its fields from the template's data. Factories fail
// through the JsonReader (a ContentError naming file and field). The game fills
// one registry at start-up; the engine knows no game component.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/content/json_reader.h"
#include "engine/object/game_object.h"
#include "engine/object/ref.h"

namespace pg {

// The template being built: references to objects inside it are written as
// paths of child names from its root ("Holder/Muzzle"; "" is the root itself).
class PrefabContext {
 public:
  explicit PrefabContext(GameObject& root) : root_(&root) {}
  GameObject& root() const { return *root_; }
  GameObject* Find(std::string_view path) const;
  // Find() of a path field; fails naming the field when nothing is there.
  GameObject& Resolve(const JsonReader& pathField) const;
  // Resolve() of a path field, then the T on that object into `out`. The lookup
  // waits until every component of the template is added, since the object is
  // often a child whose components come later; it fails naming the field when
  // the object has no T. `out` must stay put until then.
  template <class T>
  void ResolveComponent(const JsonReader& pathField, Ref<T>& out) const {
    GameObject& object = Resolve(pathField);
    afterComponents_.push_back([&object, &out, pathField] {
      T* component = object.GetComponent<T>();
      if (!component)
        pathField.Fail("the object '" + Clip(pathField.AsString()) + "' has no " + ShortTypeName(typeid(T)));
      out = component;
    });
  }
  // Optional reference fields: an absent field leaves `out` as it is.
  void ReadObject(const JsonReader& fields, std::string_view key, Ref<GameObject>& out) const {
    if (auto member = fields.Find(key)) out = &Resolve(*member);
  }
  template <class T>
  void ReadComponent(const JsonReader& fields, std::string_view key, Ref<T>& out) const {
    if (auto member = fields.Find(key)) ResolveComponent(*member, out);
  }
  void ReadObjects(const JsonReader& fields, std::string_view key, std::vector<Ref<GameObject>>& out) const {
    if (auto list = fields.Find(key))
      for (size_t i = 0; i < list->size(); ++i) out.emplace_back(&Resolve((*list)[i]));
  }
  template <class T>
  void ReadComponents(const JsonReader& fields, std::string_view key, std::vector<Ref<T>>& out) const {
    auto list = fields.Find(key);
    if (!list) return;
    // Sized first: the lookups fill the elements later and they must not move.
    out.resize(list->size());
    for (size_t i = 0; i < list->size(); ++i) ResolveComponent((*list)[i], out[i]);
  }
  // BuildTemplate calls it once the last component is added.
  void FinishComponentLookups();

 private:
  GameObject* root_;
  // Filled through the const view the readers get.
  mutable std::vector<std::function<void()>> afterComponents_;
};

class ComponentRegistry {
 public:
  using Factory =
      std::function<void(GameObject& object, const JsonReader& fields, const PrefabContext& prefab)>;
  template <class T>
  using Reader = std::function<void(T& component, const JsonReader& fields, const PrefabContext& prefab)>;

  // A second factory for the same type name replaces nothing: it throws.
  void Register(std::string type, Factory factory);
  // Adds a T and lets `read` fill it; without a reader the component keeps its defaults.
  template <class T>
  void Register(std::string type, Reader<T> read = {}) {
    Register(std::move(type), [read = std::move(read)](GameObject& object, const JsonReader& fields,
                                                       const PrefabContext& prefab) {
      T& component = object.AddComponent<T>();
      if (read) read(component, fields, prefab);
    });
  }

  const Factory* Find(std::string_view type) const;
  size_t size() const { return factories_.size(); }

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace pg
