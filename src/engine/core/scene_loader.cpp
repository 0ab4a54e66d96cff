#include "engine/core/scene_loader.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pg {
namespace {
SceneLoader* gCurrent = nullptr;
constexpr float kLoadedProgress = 0.9f;  // where a load waits for activation
}  // namespace

SceneLoader::SceneLoader(Engine& engine) : engine_(engine), previous_(gCurrent) { gCurrent = this; }
SceneLoader::~SceneLoader() {
  if (gCurrent == this) gCurrent = previous_;
}
SceneLoader* SceneLoader::Current() { return gCurrent; }

int SceneLoader::Register(SceneDefinition definition) {
  definitions_.push_back(std::move(definition));
  return static_cast<int>(definitions_.size()) - 1;
}

Scene* SceneLoader::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return nullptr;
  for (size_t i = 0; i < definitions_[static_cast<size_t>(buildIndex)].loadSteps.size(); ++i)
    RunStep(buildIndex, i);
  return &Build(buildIndex);
}

// Steps and builds run from copies: one may register further scenes, which moves
// the definitions (and the callable being run) elsewhere.
void SceneLoader::RunStep(int buildIndex, size_t step) {
  const std::function<void()> run = definitions_[static_cast<size_t>(buildIndex)].loadSteps[step];
  run();
}

Scene& SceneLoader::Build(int buildIndex) {
  const std::string name = definitions_[static_cast<size_t>(buildIndex)].name;
  const std::function<void(Scene&)> build = definitions_[static_cast<size_t>(buildIndex)].build;
  Scene& scene = engine_.CreateScene(name);
  loaded_.emplace_back(buildIndex, &scene);
  if (build) build(scene);
  return scene;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadSceneAsync(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= sceneCount()) return nullptr;
  auto op = std::make_shared<SceneLoadOperation>();
  op->buildIndex_ = buildIndex;
  // A scene with nothing to load is loaded at once and waits for activation.
  if (definitions_[static_cast<size_t>(buildIndex)].loadSteps.empty()) op->progress_ = kLoadedProgress;
  operations_.push_back(op);
  return op;
}

Scene* SceneLoader::GetSceneByBuildIndex(int buildIndex) const {
  for (auto& [index, scene] : loaded_) {
    if (index != buildIndex) continue;
    for (auto& open : engine_.scenes())
      if (open.get() == scene) return scene;
  }
  return nullptr;
}

void SceneLoader::OnFrameEnd() {
  // Forget scenes the engine has unloaded.
  std::erase_if(loaded_, [&](auto& entry) {
    return std::none_of(engine_.scenes().begin(), engine_.scenes().end(),
                        [&](auto& s) { return s.get() == entry.second; });
  });
  auto ops = operations_;  // a build may start further loads
  for (auto& op : ops) {
    const size_t steps = definitions_[static_cast<size_t>(op->buildIndex_)].loadSteps.size();
    if (op->stepsDone_ < steps) {
      RunStep(op->buildIndex_, op->stepsDone_++);
      op->progress_ = kLoadedProgress * static_cast<float>(op->stepsDone_) / static_cast<float>(steps);
      continue;
    }
    op->progress_ = kLoadedProgress;
    if (!op->allowSceneActivation) continue;
    op->scene_ = &Build(op->buildIndex_);
    op->progress_ = 1;
    op->done_ = true;
    std::erase(operations_, op);
  }
}

}  // namespace pg
