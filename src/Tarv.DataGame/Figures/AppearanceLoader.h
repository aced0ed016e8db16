#pragma once
// Dresses a CharacterAppearance from the ids of the items a character wears: builds their
// content keys, prepares (downloads) them, loads the five prefabs together and applies them
// in a fixed order, all inside a lease scope of its own that ends with the operation. An
// apply that a newer apply or a direct part change overtook drops its result quietly.
// The content it reaches (preparation and the family prefab getters) is one replaceable set
// of services, so that loads can be completed by hand; the static reset restores the
// defaults (ContentPreparer and ContentGetters).
// Owned by: stateless, but for the content services. Thread: main thread.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::DataGame {

// What the appearance code loads through.
struct AppearanceContent {
  using Id = std::optional<std::string>;
  using PrefabLoad = Engine::Task<Engine::Ref<Engine::GameObject>>;

  // Makes sure the keys' content is present (no cancellation, with progress under the label).
  std::function<Engine::Task<bool>(std::vector<std::string> keys, std::string label)> Prepare;
  std::function<PrefabLoad(Id id)> LoadBodyPart;
  std::function<PrefabLoad(Id id)> LoadBaseVisual;
  std::function<PrefabLoad(Id id)> LoadTwoSidedPart;
  std::function<PrefabLoad(Id id)> LoadPosedPart;
  // The alternative of a visual: the asset of the two texts' joined key.
  std::function<PrefabLoad(Id a, Id b)> LoadJoined;

  static AppearanceContent& Current();
  static AppearanceContent Defaults();
};

class AppearanceLoader {
 public:
  AppearanceLoader() = delete;

  using Id = std::optional<std::string>;

  // The content key of a family's part for an id: prefix + id + separator + id.
  static std::string BodyPartKey(const Id& id);
  static std::string BaseVisualKey(const Id& id);
  static std::string TwoSidedPartKey(const Id& id);
  static std::string PosedPartKey(const Id& id);
  // The keys an apply prepares, in order: two-sided, posed, base visual, body (each only for
  // an id that is not blank), then the alternative's joined key when both its texts are set.
  static std::vector<std::string> PrepareKeys(const Id& baseVisualId, const Id& twoSidedId,
                                              const Id& posedId, const Id& bodyId,
                                              const Id& alternativeKey);

  // Colours none leaves the stored colours; an empty text is passed on. Fails with the error
  // of a failed preparation or load; the variant and colours set before it stay.
  static Engine::Task<void> ApplyAsync(Engine::Ref<CharacterAppearance> appearance,
                                       std::string variant, Id baseVisualId, Id twoSidedId,
                                       Id posedId, Id bodyId, Id colours, Id alternativeKey);
};

}  // namespace Tarv::DataGame
