#pragma once
// ModeLobbyController drives the mode lobby screen whose view (ModeLobbyView) sits on the
// same object: it makes the mode's service from its settings asset, loads and draws the lobby
// state at start, and answers the view's eight events: play (hand the settings' key to the
// play scene and open it, or offer a refill when no entry is left), the side panel, the
// second scene, exit, the link popup, the refill offer, a track claim and a reward preview.
// Its three backend actions (load, claim, refill) are screen actions: overlay shown, one
// service call, overlay hidden however it ends, a failure logged and reported
// (ApiErrorHandler::ReportAndShow). A controller destroyed while a call is out draws and
// credits nothing when the answer comes.
// GraphicMaterialSwitch: puts its material on the graphic of its object, or the default back.
// Owned by: their GameObjects; the service by the controller. Thread: main thread only.

#include <memory>
#include <string_view>

#include "Tarv.UI/Battle/Modes/ModeLobbyNeighbours.h"
#include "Tarv.UI/Battle/Modes/ModeLobbySettings.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyView.h"
#include "engine/render/Material.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace Tarv::UI {

class GraphicMaterialSwitch final : public Engine::Behaviour {
  ENGINE_COMPONENT(GraphicMaterialSwitch, Engine::Behaviour)
  ENGINE_FIELDS(material_)

 public:
  GraphicMaterialSwitch() = default;

  // On: the graphic draws with material_; off: with the default material. The graphic is
  // fetched here when Awake has not cached it yet.
  void SetOn(bool on);

  Engine::Ref<Engine::Material> material_;

 protected:
  void Awake() override;

 private:
  Engine::Ref<Engine::Graphic> graphic_;
};

class ModeLobbyController final : public Engine::Behaviour {
  ENGINE_COMPONENT(ModeLobbyController, Engine::Behaviour)
  ENGINE_FIELDS(settings_, sidePanel_, previewPopup_, materialSwitch_, optionalBehaviour_)

 public:
  ModeLobbyController() = default;

  void UpdateBalance();
  // The three backend actions; nobody awaits them.
  Engine::Task<void> RefreshAsync();
  Engine::Task<void> ClaimAsync(std::shared_ptr<TrackEntry> entry);
  Engine::Task<void> RefillAsync();

  // The view's events (also reachable for tests and scripted input).
  void OnPlay();
  void OnOpenSidePanel();
  void OnOpenSecondScene();
  void OnExit();
  void OnOpenLinkPopup();
  void OnOfferRefill();
  void OnPreview(std::shared_ptr<GrantEntry> record);
  void OnPreviewDefinition(RewardCellButton::Payload definition);
  static constexpr std::string_view kNoPreviewItem = "No item to preview for the reward ";

  const std::shared_ptr<ModeLobbyState>& State() const { return state_; }
  const std::shared_ptr<ModeLobbyService>& Service() const { return service_; }
  const Engine::Ref<ModeLobbyView>& View() const { return view_; }

  Engine::Ref<ModeLobbySettings> settings_;
  Engine::Ref<ModeSidePanel> sidePanel_;
  Engine::Ref<ObjectPreviewPopup> previewPopup_;
  Engine::Ref<GraphicMaterialSwitch> materialSwitch_;
  Engine::Ref<Engine::Behaviour> optionalBehaviour_;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  // The steps after an answer; each stops when the controller is gone.
  static void AfterLoad(Engine::Ref<ModeLobbyController> self,
                        std::shared_ptr<ModeLobbyState> state);
  static Engine::Task<void> AfterClaim(Engine::Ref<ModeLobbyController> self,
                                       std::shared_ptr<TrackEntry> entry);
  static void AfterRefill(Engine::Ref<ModeLobbyController> self);
  void ShowInfo(std::string_view title, std::string_view message);
  static Engine::Task<void> PreviewRecordAsync(Engine::Ref<ModeLobbyController> self,
                                               std::shared_ptr<GrantEntry> record);

  Engine::Ref<ModeLobbyView> view_;
  std::shared_ptr<ModeLobbyService> service_;
  std::shared_ptr<ModeLobbyState> state_;
  // Handlers added at enable, removed at disable.
  std::vector<Engine::EventToken> viewTokens_;
  Engine::EventToken entryToken_;
  Engine::EventToken rewardToken_;
  Engine::EventToken panelItemToken_;
  Engine::EventToken panelChangedToken_;
};

}  // namespace Tarv::UI
