/*
 * Runs the life of scene objects: creation, copying, activation, frame passes and removal.
 * Activation calls Awake once, joins the pass lists, calls OnEnable and queues Start; deactivation
 * undoes the joining. The passes skip components that have not started, so RunPendingStarts has to
 * come before a component's first hook. Destroy merely queues and FlushDestroyed frees; removed
 * objects and roots leave null holes, so the indexes stored in the others stay valid until a
 * squeeze renumbers them.
 */
#include "engine/object/scene.h"

#include <algorithm>

#include "engine/object/ref_copy_log.h"

namespace pg {

Scene::~Scene() {
  // Unloading destroys every object with its usual callbacks, last root first.
  std::vector<GameObject*> doomed;
  // Reads the list afresh each round, so a root created by an OnDestroy is taken down as well.
  while (!roots_.empty()) {
    doomed.clear();
    CollectTree(*roots_.back(), doomed);  // never null: RemoveRoot pops trailing holes
    RemoveObjects(doomed);
  }
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  // Parentless templates were not among the roots; they are freed here without callbacks.
  objects_.clear();
}

GameObject& Scene::Create(std::string name, GameObject* parent, bool isTemplate) {
  objects_.push_back(std::make_unique<GameObject>(this, std::move(name), isTemplate));
  GameObject& g = *objects_.back();
  g.sceneIndex_ = objects_.size() - 1;
  g.creationOrder_ = ++objectsCreated_;
  if (parent) {
    g.transform_.parent_ = &parent->transform();
    parent->transform().children_.push_back(&g.transform());
  } else {
    AddRoot(g);
  }
  return g;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  return Create(std::move(name), parent, parent && parent->isTemplate());
}

GameObject& Scene::CreateTemplate(std::string name, GameObject* parent) {
  return Create(std::move(name), parent, true);
}

// Copies depth first, so made lists a parent before its children and Awake later runs in that
// order. Components go straight into the list instead of through Attach, which would wake them
// while the tree is half built. The copy is live even when the original is a template.
GameObject& Scene::CloneTree(const GameObject& original, GameObject* parent, CloneMap& map,
                             std::vector<GameObject*>& made) {
  GameObject& copy = Create(original.name(), parent, false);
  made.push_back(&copy);
  map.Add(&original, &copy);
  copy.tag_ = original.tag_;
  copy.layer_ = original.layer_;
  copy.activeSelf_ = original.activeSelf_;
  copy.transform_.localPosition_ = original.transform_.localPosition_;
  copy.transform_.localRotation_ = original.transform_.localRotation_;
  copy.transform_.localScale_ = original.transform_.localScale_;
  for (auto& c : original.components_) {
    if (c->destroyed_) continue;
    auto clone = c->Clone();
    clone->owner_ = &copy;
    copy.PlaceInPassOrder(*clone);
    map.Add(c.get(), clone.get());
    copy.components_.push_back(std::move(clone));
  }
  for (Transform* child : original.transform_.children())
    CloneTree(child->gameObject(), &copy, map, made);
  return copy;
}

GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
  return InstantiateTree(original, parent, nullptr, nullptr);
}

Object* Scene::InstantiateCopyOf(const Component& part, GameObject* parent) {
  Object* copy = nullptr;
  InstantiateTree(part.gameObject(), parent, &part, &copy);
  return copy;
}

GameObject& Scene::InstantiateTree(const GameObject& original, GameObject* parent, const Object* part,
                                   Object** partCopy) {
  CloneMap map;
  std::vector<GameObject*> made;
  ref_detail::CopyLog copiedRefs;
  GameObject* root = nullptr;
  {
    // Every Ref the copies make is logged; once the whole tree exists, those that
    // name objects of the original are pointed at their copies.
    ref_detail::CopyLogScope logging(copiedRefs);
    root = &CloneTree(original, parent, map, made);
    copiedRefs.RemapAll(map);
  }
  // Looked up before any Awake runs: an Awake may instantiate in turn.
  if (part) *partCopy = map.Find(part);
  // Awake and OnEnable only once the whole copy exists, so components may look
  // each other up.
  for (GameObject* g : made) {
    // Asked per object at its turn, since an earlier Awake may have switched this one off.
    if (!g->activeInHierarchy()) continue;
    // An Awake may attach more components to this list. Attach has then activated them already,
    // and the flags in Activate make the second call do nothing.
    for (size_t i = 0; i < g->components_.size(); ++i) Activate(*g->components_[i]);
  }
  return *root;
}

// Can be called repeatedly: each flag is set before its callback, so a callback that leads back
// here does not run Awake or OnEnable twice.
void Scene::Activate(Component& c) {
  if (c.destroyed_ || !c.owner_ || c.owner_->isTemplate()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    // Awake may have switched the object off; OnEnable then waits for a later activation.
    if (c.destroyed_ || !c.owner_->activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    // Joins before OnEnable, so an OnEnable that disables it again leaves too.
    unsigned passes = c.framePasses();
    if (passes & kFixedUpdatePass) fixedUpdates_.Join(c, c.passKey_);
    if (passes & kUpdatePass) updates_.Join(c, c.passKey_);
    if (passes & kLateUpdatePass) lateUpdates_.Join(c, c.passKey_);
    c.OnEnable();
    // Disabling and enabling again before Start queues the component twice; started_ makes
    // RunPendingStarts skip the second entry.
    if (!c.started_) NoteNeedsStart(c);
  }
}

void Scene::Deactivate(Component& c) {
  // Pairs each OnDisable with an earlier OnEnable, so a component that was not enabled gets
  // neither callback nor notice.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  // Has to give the same answer as in Activate: a list missed here would keep its pointer after
  // the component is freed.
  unsigned passes = c.framePasses();
  if (passes & kFixedUpdatePass) fixedUpdates_.Leave(c, c.passKey_);
  if (passes & kUpdatePass) updates_.Leave(c, c.passKey_);
  if (passes & kLateUpdatePass) lateUpdates_.Leave(c, c.passKey_);
  c.OnDisable();
  if (onComponentDeactivated) onComponentDeactivated(c);
}

void Scene::RunPendingStarts() {
  // Starts may add components that need starting in turn.
  while (!pendingStarts_.empty()) {
    // Taken out whole because a Start may append to pendingStarts_, which would upset a walk over
    // it; additions form the next batch.
    auto batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : batch) {
      Component* c = ref.TryGet();
      // A component inactive now loses its entry, but started_ stays false, so its next activation
      // queues it again.
      if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

// Members of a pass list are the components whose OnEnable ran and whose
// OnDisable has not; a component added during the pass is not started yet.
template <class Fn> void Scene::RunPass(FramePassList& list, Fn&& hook) {
  list.ForEach([&](Component& c) {
    if (c.started_ && c.enabled_ && !c.destroyed_) hook(c);
  });
}

void Scene::FixedUpdate() { RunPass(fixedUpdates_, [](Component& c) { c.FixedUpdate(); }); }
void Scene::Update() { RunPass(updates_, [](Component& c) { c.Update(); }); }
void Scene::LateUpdate() { RunPass(lateUpdates_, [](Component& c) { c.LateUpdate(); }); }

void Scene::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(object);
}

void Scene::Destroy(Component& component) {
  if (component.destroyPending_ || component.destroyed_) return;
  component.destroyPending_ = true;
  componentDestroyQueue_.emplace_back(component);
}

// The top of the tree comes first, which RemoveObjects relies on when it unlinks doomed.front().
void Scene::CollectTree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* child : object.transform_.children()) CollectTree(child->gameObject(), out);
}

void Scene::DestroyImmediate(GameObject& object) {
  std::vector<GameObject*> doomed;
  CollectTree(object, doomed);
  RemoveObjects(doomed);
}

// Works in three steps: callbacks for the whole tree while all its objects still exist, then
// unlinking the top from its parent or the roots, then freeing. The list must hold at least the
// top object.
void Scene::RemoveObjects(std::vector<GameObject*>& doomed) {
  for (GameObject* g : doomed) {
    g->destroyPending_ = true;
    for (auto& c : g->components_) {
      if (c->destroyed_) continue;
      Deactivate(*c);
      // A component that was never active had no Awake, so it gets no OnDestroy either.
      if (c->awoken_) c->OnDestroy();
      c->destroyed_ = true;
    }
  }
  GameObject& top = *doomed.front();
  if (Transform* p = top.transform_.parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &top.transform_), sib.end());
  } else {
    RemoveRoot(top);
  }
  for (GameObject* g : doomed) DropObject(*g);
}

// Clears the slot instead of erasing it, so other objects keep their sceneIndex_. In [A, B, C],
// dropping B leaves one hole; dropping C then pops both ends and the count returns to 0.
void Scene::DropObject(GameObject& object) {
  size_t index = object.sceneIndex_;
  objects_[index].reset();
  ++removedObjects_;
  if (index + 1 == objects_.size())  // the newest goes first on unload: keep the list short
    while (!objects_.empty() && !objects_.back()) {
      objects_.pop_back();
      --removedObjects_;
    }
}

void Scene::SqueezeObjects() {
  // With 10 slots, 5 holes are left alone and 6 trigger the squeeze to 4 renumbered objects.
  if (removedObjects_ * 2 <= objects_.size()) return;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return !g; });
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
  removedObjects_ = 0;
}

void Scene::FlushDestroyed() {
  // OnDestroy may destroy more; loop until quiet.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // Callbacks may queue more while this batch runs; those entries wait for the next round of the
    // loop.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (const Ref<Component>& ref : comps) {
      Component* c = ref.TryGet();  // empty once it went with its object
      if (!c || c->destroyed_) continue;
      GameObject* owner = c->owner_;
      Deactivate(*c);
      if (c->awoken_) c->OnDestroy();
      c->destroyed_ = true;
      auto& list = owner->components_;
      // Searched by address after the callbacks, which may have changed the list. Erasing frees
      // the component and so kills its handle.
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                 list.end());
    }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    std::vector<GameObject*> doomed;
    for (const Ref<GameObject>& ref : objs) {
      GameObject* g = ref.TryGet();  // empty once it went with an ancestor's tree
      if (!g) continue;
      doomed.clear();
      CollectTree(*g, doomed);
      RemoveObjects(doomed);
    }
  }
  // Between frames nothing walks the lists; squeezing once holes are the
  // majority keeps each removal constant on average.
  SqueezeObjects();
  if (removedRoots_ * 2 > roots_.size()) SqueezeRoots();
}

GameObject* Scene::Find(std::string_view name) const {
  // Goes in creation order, so among equal names the oldest active object wins. The climb through
  // the parents comes last, after the cheaper tests.
  for (auto& g : objects_)
    if (g && !g->isTemplate_ && g->name() == name && g->activeInHierarchy()) return g.get();
  return nullptr;
}

const std::vector<GameObject*>& Scene::roots() const {
  SqueezeRoots();
  return roots_;
}

void Scene::SqueezeRoots() const {
  if (removedRoots_ == 0) return;
  std::erase(roots_, nullptr);
  for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
  removedRoots_ = 0;
}

void Scene::AddRoot(GameObject& object) {
  // Keeps parentless templates out of the searches and walks that start from the roots.
  if (object.isTemplate_) return;
  object.rootIndex_ = roots_.size();
  roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
  size_t index = object.rootIndex_;
  // rootIndex_ is 0 or stale for an object that is not a root, so the slot itself must confirm it.
  if (index >= roots_.size() || roots_[index] != &object) return;  // not a root
  roots_[index] = nullptr;
  ++removedRoots_;
  while (!roots_.empty() && !roots_.back()) {
    roots_.pop_back();
    --removedRoots_;
  }
}

int Scene::RootIndex(const GameObject& object) const {
  SqueezeRoots();
  // An object that is not a root yields the number of roots.
  return static_cast<int>(std::find(roots_.begin(), roots_.end(), &object) - roots_.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
  RemoveRoot(object);
  // Holes must go first, or index would count them as roots.
  SqueezeRoots();
  // Clamps to the ends: with two other roots, -1 gives 0 and 9 gives 2, the last place.
  size_t at = std::min(static_cast<size_t>(std::max(index, 0)), roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(at), &object);
  for (size_t i = at; i < roots_.size(); ++i) roots_[i]->rootIndex_ = i;
}

}  // namespace pg
