#pragma once
// Scenes by build index and their background loading. A scene is defined by load
// steps (asset work, run one per frame while the loader's progress climbs to 0.9;
// a scene without steps is at 0.9 at once)
// and a build function that creates its objects. Additive loads keep the scenes
// already open. With activation held back an operation waits at 0.9; once allowed,
// the next frame end builds the scene and the operation reports done at 1.
// Add the loader to the engine as a module; the last one constructed is Current().
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/service/engine_module.h"

namespace pg {

class Engine;
class Scene;

struct SceneDefinition {
  std::string name;
  std::vector<std::function<void()>> loadSteps;
  std::function<void(Scene&)> build;
};

class SceneLoadOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  Scene* scene() const { return scene_; }  // set once done

 private:
  friend class SceneLoader;
  int buildIndex_ = 0;
  size_t stepsDone_ = 0;
  float progress_ = 0;
  bool done_ = false;
  Scene* scene_ = nullptr;
};

class SceneLoader final : public EngineModule {
 public:
  explicit SceneLoader(Engine& engine);
  ~SceneLoader() override;
  SceneLoader(const SceneLoader&) = delete;
  SceneLoader& operator=(const SceneLoader&) = delete;
  static SceneLoader* Current();

  // Returns the build index of the new definition (0, 1, ...).
  int Register(SceneDefinition definition);
  int sceneCount() const { return static_cast<int>(definitions_.size()); }

  // Runs every step and builds the scene at once; nullptr for an unknown index.
  Scene* LoadScene(int buildIndex);
  // Additive background load; nullptr for an unknown index.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex);
  // The open scene loaded from buildIndex, or nullptr.
  Scene* GetSceneByBuildIndex(int buildIndex) const;

  void OnFrameEnd() override;

 private:
  void RunStep(int buildIndex, size_t step);
  // Creates the scene of a definition and runs its build.
  Scene& Build(int buildIndex);

  Engine& engine_;
  std::vector<SceneDefinition> definitions_;
  std::vector<std::shared_ptr<SceneLoadOperation>> operations_;
  std::vector<std::pair<int, Scene*>> loaded_;
  SceneLoader* previous_ = nullptr;
};

}  // namespace pg
