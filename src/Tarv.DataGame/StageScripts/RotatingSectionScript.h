#pragma once
// RotatingSectionScript: the stage script that keeps one of its rotation objects shown and
// switches to another one, drawn at random, every 60 s of scaled time; each switch, and the
// runner's OnRotate before every battle, re-deals three of the five section keys over the
// battle units' sectioned action sets. Its dialogue and its single step are declared like
// every other script's.
// Owned by: its GameObject (the stage prefab). Thread: main thread.

#include <cstdint>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/StageScripts/DeclaredChoiceScript.h"
#include "engine/runtime/Random.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::DataGame {

class RotatingSectionScript final : public DeclaredChoiceScript {
  ENGINE_COMPONENT(RotatingSectionScript, DeclaredChoiceScript)
  ENGINE_FIELDS(RotationObjects)

 public:
  static constexpr float kRotationSeconds = 60.0f;

  RotatingSectionScript() = default;

  std::vector<Engine::Ref<Engine::GameObject>> RotationObjects;
  // The position in RotationObjects of the object shown now.
  std::int32_t CurrentIndex = 0;

  const StageScriptDeclaration& Declaration() const override;

  // Every rotation object hidden, the first shown, StageHookA on slot 0, then the declared
  // Init, the rotation started and OnRotate set to the re-deal. IndexOutOfRangeError for an
  // empty RotationObjects and NullReferenceError for an empty slot 0: no sink, no entries,
  // no step then (the objects switched before stay switched).
  void Init(ChoiceSink* sink) override;

  // The five section keys shuffled by one fresh draw each (stable ascending), the first three
  // dealt in turn to the units of slot 0 that are active and carry a sectioned action set.
  // NullReferenceError for an empty slot 0.
  static void RerollSections();
  static void RerollSectionsCallback() { RerollSections(); }
  // Uniform over the rotation objects and different from index; with fewer than two objects
  // there is nothing else to draw, so index comes back at once.
  std::int32_t PickOtherIndex(std::int32_t index) const;

  // The keys RerollSections shuffles, in its starting order.
  static const std::vector<std::string_view>& SectionKeyOrder();

  // ---- test seam: the draws of the rotation and the re-deal come from this stream while it
  // is set (not owned; cleared by the static reset).
  static void SetRandomSourceForTests(Engine::RandomStream* source);

 private:
  Engine::Coroutine RotationLoop();
};

}  // namespace Tarv::DataGame
