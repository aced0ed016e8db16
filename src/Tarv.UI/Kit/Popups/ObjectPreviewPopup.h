#pragma once
// ObjectPreviewPopup: shows what a definition's object looks like on the player's own unit.
// Show builds a small off-screen scene: a preview stage spawned far to the side of the world,
// the player's unit on it in the player's appearance, and the definition's preview object,
// which then performs on the stage; a replay button runs the performance again.
// Everything is asynchronous and can be superseded: every Show, close and replay without a
// stage clears the preview and starts a new generation; work of an older generation stops at
// its next check (after every await) without touching the newer one, and its content
// preparation is cancelled. A definition without a preview asset, or a popup without its stage
// prefab, leaves the preview empty with a warning and offers the replay button.
// Owned by: its GameObject (a popup registered with PopupRegistry). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "Tarv.UI/Kit/Popups/PreviewPerformer.h"
#include "Tarv.UI/Kit/Popups/PreviewStage.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Button.h"

namespace Tarv::Managers {
struct UnitProfile;
}

namespace Tarv::UI {

class ObjectPreviewPopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(ObjectPreviewPopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, replayButton_, stagePrefab_)
  ENGINE_INVOKABLE(OnReplayClicked)

 public:
  using ObjectRef = Engine::Ref<Engine::GameObject>;
  using ProfilePtr = std::shared_ptr<Managers::UnitProfile>;

  // ---- Fixed texts (content keys and messages)
  static constexpr std::string_view kKeyPrefix = "Preview/";
  static constexpr std::string_view kKeySeparator = "/";
  static constexpr std::string_view kUnitPrefabKey = "Preview/Unit";
  static constexpr std::string_view kPartBaseVisual = "BaseVisual";
  static constexpr std::string_view kPartTwoSided = "TwoSided";
  static constexpr std::string_view kPartPosed = "Posed";
  static constexpr std::string_view kPartBody = "Body";
  static constexpr std::string_view kPrepareLabel = "Preparing the preview";
  static constexpr std::string_view kStageName = "PreviewStage";
  static constexpr std::string_view kPerformLabel = "Preview";
  static constexpr std::string_view kMissingAssets =
      "The preview cannot be shown: preview object present {0}, unit present {1}";
  static constexpr std::string_view kNoPreviewObject = "The preview has no object to show: ";
  static constexpr std::string_view kNoPerformer = "The preview object cannot perform: ";
  static constexpr std::string_view kNoDefinition = "The preview was asked for no definition";
  static constexpr std::string_view kNoStagePrefab =
      "The preview popup has no stage to show the preview on";
  static inline const Engine::Vector3 kStagePosition{500.0f, 0.0f, 0.0f};

  // What the popup's flow reaches outside itself; tests hand in their own.
  struct Sources {
    std::function<Engine::Task<ProfilePtr>()> BuildProfile;
    std::function<Engine::Task<bool>(const Core::ContentKeySet&, Engine::CancellationToken,
                                     std::string)>
        Prepare;
    std::function<Engine::Task<ObjectRef>(std::string)> Load;
    std::function<Engine::Task<void>(Engine::Ref<DataGame::CharacterAppearance>, ProfilePtr)>
        Dress;
  };
  static Sources DefaultSources();

  ObjectPreviewPopup() = default;

  // Started and not awaited. A definition the caller holds alone (a run-time one) is kept
  // alive by the shared form for as long as it is previewed.
  void Show(Engine::Ref<Data::DataDefinition> definition);
  void Show(std::shared_ptr<Data::DataDefinition> definition);
  void ClearPreview();
  Engine::Task<void> RevealAsync(bool waitFirst);
  void OnReplayClicked();
  void SpawnStage();

  static std::string PreviewKey(std::string_view definitionId);
  static Core::ContentKeySet BuildContentKeys(const std::string& previewKey,
                                              const ProfilePtr& profile);
  static void AddPartKey(Core::ContentKeySet& keys, std::string_view category,
                         const std::optional<std::string>& id);
  static bool IsPrimaryKind(std::string_view kindKey) {
    return kindKey == PreviewStage::kPrimaryKind;
  }
  static void SetLayerRecursively(const ObjectRef& object, std::int32_t layer);

  // ---- Observable state
  const Engine::Ref<Data::DataDefinition>& Definition() const { return definition_; }
  std::int32_t Generation() const { return generation_; }
  const ObjectRef& StageObject() const { return stageObject_; }
  const Engine::Ref<PreviewStage>& Stage() const { return stage_; }
  const ObjectRef& PreviewObject() const { return previewObject_; }
  const ProfilePtr& Profile() const { return profile_; }
  bool ReplayShown() const;

  // ---- Set-up (the prefab sets these)
  void SetParts(Engine::Ref<AnimatedShowHide> showHide, Engine::Ref<Engine::Button> replayButton,
                ObjectRef stagePrefab);
  void SetSources(Sources sources) { sources_ = std::move(sources); }

 protected:
  void Awake() override;
  void OnDisable() override { ClearPreview(); }

 private:
  class Target;

  static Engine::Task<void> ShowFlowAsync(Engine::Ref<ObjectPreviewPopup> self, std::int32_t g);
  static Engine::Task<void> BuildAsync(Engine::Ref<ObjectPreviewPopup> self, std::int32_t g,
                                       Engine::CancellationToken token);
  static Engine::Task<void> RevealFlowAsync(Engine::Ref<ObjectPreviewPopup> self, bool waitFirst);
  static Engine::Task<void> FinishedAsync(Engine::Ref<ObjectPreviewPopup> self, std::int32_t g);
  static Engine::Task<void> ReplayAsync(Engine::Ref<ObjectPreviewPopup> self);
  void SetReplayVisible(bool visible);
  void WireCloseCallback();
  bool Current(std::int32_t g) const { return generation_ == g; }

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<Engine::Button> replayButton_;
  ObjectRef stagePrefab_;
  ObjectRef stageObject_;
  Engine::Ref<PreviewStage> stage_;
  Engine::Ref<Data::DataDefinition> definition_;
  std::shared_ptr<Data::DataDefinition> heldDefinition_;
  ProfilePtr profile_;
  ObjectRef previewPrefab_;
  ObjectRef previewObject_;
  std::shared_ptr<Core::AssetLeaseScope> leaseScope_;
  std::unique_ptr<Engine::CancellationTokenSource> cancellation_;
  std::int32_t generation_ = 0;
  Engine::EventToken closeToken_;
  Sources sources_ = DefaultSources();
};

}  // namespace Tarv::UI
