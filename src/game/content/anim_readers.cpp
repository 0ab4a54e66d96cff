// The readers of the animation data and of the Animators of templates: clips
// whose events name no operation of the game, controllers naming missing clips
// or parameters, and tracks that animate no child of the animated object are
// refused at load.
#include <fmt/format.h>

#include "engine/anim_data/anim_json.h"
#include "game/content/anim_operation_kinds.h"
#include "game/content/content_loader_impl.h"
#include "game/content/content_paths.h"

namespace pg {

void ContentLoader::ReadAnimClipAsset(const JsonReader& r, AnimClipAsset& out) {
  auto clip = ReadAnimClip(r, [](std::string_view name) { return IsAnimOperation(name); });
  // States name clips by file; a differing inner name would mislead its readers.
  if (clip->name != out.name)
    r["name"].Fail("is '" + Clip(clip->name) + "', but the file is " + out.name + ".json; they must match");
  out.clip = std::move(clip);
}

void ContentLoader::ReadAnimControllerAsset(const JsonReader& r, AnimControllerAsset& out) {
  static const auto kPlaceholder = std::make_shared<const AnimClip>();
  out.controller =
      ReadAnimatorController(r, [this](const std::string& name) -> std::shared_ptr<const AnimClip> {
        if (const AnimClipAsset* found = db_->Find<AnimClipAsset>(name)) return found->clip;
        auto failed = failed_.find(std::type_index(typeid(AnimClipAsset)));
        if (failed == failed_.end() || !failed->second.count(name)) return nullptr;
        missingDependency_ = true;  // the clip's own error is reported already
        return kPlaceholder;
      });
}

void ContentLoader::ReadTemplateAnimators(const PrefabRecord& record, std::vector<TemplateAnimator>& out) {
  auto visit = [&](auto& self, const PrefabNode& node, const std::string& path) -> void {
    for (const PrefabComponent& component : node.components) {
      if (component.type != "Animator") continue;
      const JsonReader r = component.Reader(record.file);
      const AnimControllerAsset* asset =
          Resolve<AnimControllerAsset>(r["controller"], content_paths::kAnimControllers);
      if (!asset) continue;
      for (const AnimState& state : asset->controller->states) {
        if (!state.clip) continue;
        for (const AnimTrack& track : state.clip->tracks)
          if (!node.FindChild(track.path))
            r["controller"].Fail(fmt::format("its clip '{}' animates '{}', which is no child of '{}'",
                                             state.clip->name, track.path, node.name));
      }
      out.push_back({path, asset->controller});
    }
    for (const PrefabNode& child : node.children)
      self(self, child, path.empty() ? child.name : path + "/" + child.name);
  };
  visit(visit, record.root, "");
}

}  // namespace pg
