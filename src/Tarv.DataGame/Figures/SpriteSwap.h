#pragma once
// Re-skinning a unit visual: a SpriteSwapSet maps sprite names to replacement sprites for one
// visual; the SpriteSwapper on the visual loads a set by key, puts the replacements on every
// renderer under its renderer root, remembers what it replaced so it can put it back, and
// releases the previous set once the new one is in place. SpriteSwapHost is the entry point of
// screens and the battle presentation: by variant index, by reference or by content id and
// variant name. Overlapping requests are ordered by a generation: only the newest applies.
// Owned by: the set, the content system (by its load handle); the components, their
// GameObject. Thread: main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Addressables.h"
#include "engine/content/AssetReference.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

struct SpriteSwapEntry {
  ENGINE_STRUCT_FIELDS(SpriteName, Sprite)

  std::string SpriteName;
  Engine::Ref<Engine::Sprite> Sprite;
};

class SpriteSwapSet final : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(SpriteSwapSet, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(ContentId, SetName, Entries)

 public:
  SpriteSwapSet() = default;

  // The content id of the visual the set is made for.
  std::string ContentId;
  // Only for messages.
  std::string SetName;
  std::vector<SpriteSwapEntry> Entries;
};

class SpriteSwapper final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteSwapper, Engine::Behaviour)

 public:
  SpriteSwapper() = default;

  // Loads the set the key names and applies it; none removes the current set. A failed load
  // or a set that does not validate faults the task and leaves the current swap in place.
  Engine::Task<void> LoadAndApplyAsync(std::optional<std::string> key);
  // None for a key that is empty or white space.
  Engine::Task<void> ApplyKey(const std::optional<std::string>& key);
  Engine::Task<void> ApplyReference(const std::optional<Engine::AssetReference>& reference);
  // Applies a set already at hand (none: every renderer shows its own sprite again). Makes a
  // load in flight stale. InvalidOperationError for a missing renderer root or a set made for
  // another visual, or with a blank, sprite-less or repeated entry.
  void Apply(const Engine::Ref<SpriteSwapSet>& set);
  void Reapply() { Apply(currentSet_); }
  // Swaps again every renderer an animation has put back to its own sprite.
  void RefreshSwaps();
  void RestoreSprites();
  // Ends the swapper's life: restores the visual's sprites and releases the held set.
  void Shutdown();

  const Engine::Ref<SpriteSwapSet>& CurrentSet() const { return currentSet_; }

 protected:
  void OnDestroy() override;

 private:
  void Validate(const SpriteSwapSet& set) const;
  void ReleaseHeld();

  Engine::Ref<SpriteSwapSet> currentSet_;
  std::optional<std::vector<Engine::Ref<Engine::SpriteRenderer>>> renderers_;
  std::map<std::string, Engine::Ref<Engine::Sprite>> spritesByName_;
  // Replacement -> the sprite it replaced, by object identity.
  std::map<const void*, Engine::Ref<Engine::Sprite>> replacedSprites_;
  Engine::AssetHandle<SpriteSwapSet> handle_;
  std::int32_t generation_ = 0;
};

class SpriteSwapHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteSwapHost, Engine::Behaviour)
  ENGINE_FIELDS(selectedReference_)

 public:
  SpriteSwapHost() = default;

  // The swapper of this object, added when missing.
  Engine::Ref<SpriteSwapper> GetSwapper();
  // ArgumentError for a present reference whose key is not a valid key.
  Engine::Task<void> ApplyReference(const std::optional<Engine::AssetReference>& reference);
  // One of the visual's variant sets; ArgumentOutOfRangeError outside the list.
  Engine::Task<void> ApplyByIndex(std::int32_t index);
  Engine::Task<void> ApplyByName(const std::string& contentId, const std::string& variant);
  Engine::Task<void> Clear();
  // Applies the set chosen in the content; a failure is logged, not passed on.
  void ApplySelected();
  // Completes at once for a missing object or a blank variant.
  static Engine::Task<void> ApplyToAsync(const Engine::Ref<Engine::GameObject>& object,
                                         const std::string& contentId, const std::string& variant);

  const std::optional<Engine::AssetReference>& SelectedReference() const {
    return selectedReference_;
  }
  void SetSelectedReference(std::optional<Engine::AssetReference> reference) {
    selectedReference_ = std::move(reference);
  }

 protected:
  void Start() override { ApplySelected(); }

 private:
  Engine::Task<void> ApplySelectedAsync();

  std::optional<Engine::AssetReference> selectedReference_;
  Engine::Ref<SpriteSwapper> swapper_;
};

}  // namespace Tarv::DataGame
