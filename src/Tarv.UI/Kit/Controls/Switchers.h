#pragma once
// What one spot of a prefab shows, chosen by a screen:
//   ChildSwitcher: exactly one object of a list active, by index (an index out of range
//     shows the first).
//   TierBadge: a tier 0..8 as a sprite, tiers 6 to 8 drawn larger.
//   ImageSwitcher: one of five sprites by variant key (KeyTexts V1..V5).
//   KeyedObjectSwitcher: the object whose key matches, also by a category alias.
//   CallbackRelay: a prefab-wired event forwarded to a callback set in code.
// Missing references raise NullReferenceError where used; destroyed objects are not skipped.
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::UI {

class ChildSwitcher final : public Engine::Behaviour {
  ENGINE_COMPONENT(ChildSwitcher, Engine::Behaviour)
  ENGINE_FIELDS(objects_)

 public:
  ChildSwitcher() = default;
  void SetIndex(std::int32_t index);
  std::int32_t Index() const { return index_; }
  void SetObjects(std::vector<Engine::Ref<Engine::GameObject>> objects) {
    objects_ = std::move(objects);
  }

  std::vector<Engine::Ref<Engine::GameObject>> objects_;

 private:
  std::int32_t index_ = 0;
};

class TierBadge final : public Engine::Behaviour {
  ENGINE_COMPONENT(TierBadge, Engine::Behaviour)
  ENGINE_FIELDS(switcher_, tier0_, tier1_, tier2_, tier3_, tier4_, tier5_, tier6_, tier7_, tier8_)

 public:
  TierBadge() = default;
  void SetTier(std::int32_t tier);
  void SetScale(float scale);

  Engine::Ref<ChildSwitcher> switcher_;
  Engine::Ref<Engine::Sprite> tier0_, tier1_, tier2_, tier3_, tier4_, tier5_, tier6_, tier7_,
      tier8_;
};

class ImageSwitcher final : public Engine::Behaviour {
  ENGINE_COMPONENT(ImageSwitcher, Engine::Behaviour)
  ENGINE_FIELDS(v1Sprite_, v3Sprite_, v2Sprite_, v4Sprite_, v5Sprite_)

 public:
  ImageSwitcher() = default;
  // Another key leaves the sprite as it is.
  void SetByKey(std::string_view key);

  Engine::Ref<Engine::Sprite> v1Sprite_, v3Sprite_, v2Sprite_, v4Sprite_, v5Sprite_;
};

struct KeyedObjectEntry {
  ENGINE_STRUCT_FIELDS(key, object)
  std::string key;
  Engine::Ref<Engine::GameObject> object;
};

class KeyedObjectSwitcher final : public Engine::Behaviour {
  ENGINE_COMPONENT(KeyedObjectSwitcher, Engine::Behaviour)
  ENGINE_FIELDS(entries_)

 public:
  KeyedObjectSwitcher() = default;
  void HideAll();
  void ShowOnly(std::string_view key);
  // An alias (KeyTexts::kCategoryAliases) stands for its category key; any other text for
  // itself.
  void ShowByAlias(std::string_view text);

  std::vector<KeyedObjectEntry> entries_;
};

class CallbackRelay final : public Engine::Behaviour {
  ENGINE_COMPONENT(CallbackRelay, Engine::Behaviour)

 public:
  CallbackRelay() = default;
  // Reached from prefab wiring.
  void Raise() {
    if (callback) callback();
  }

  std::function<void()> callback;
};

}  // namespace Tarv::UI
