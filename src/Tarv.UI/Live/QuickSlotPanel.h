#pragma once
// QuickSlotPanel: the battle screen's small panel of the player's saved quick slots, shown
// as sprite visuals beside the button that opened it. Visuals load through a catalogue load
// session, once per id list (callers share the build; a complete result is kept); a click
// on a slot publishes QuickSlotChosenEvent and closes the panel. Two numbers drop stale
// work: the load generation (bumped when the id list changes) and the open generation
// (bumped on every show and hide).
// Owned by: its GameObject, with an AnchoredPanelPlacer. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Services/CatalogGroup.h"
#include "Tarv.UI/Live/AnchoredPanelPlacer.h"
#include "Tarv.UI/Live/CatalogLoadSession.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Tarv::UI {

// Published when the player picks a quick slot: the chosen entry's id.
struct QuickSlotChosenEvent {
  std::string id;
};

struct QuickSlotLoadResult {
  Engine::Ref<Engine::GameObject> slotPrefab;
  std::vector<std::shared_ptr<Services::CatalogGroupEntry>> items;
  bool complete = false;
};

class QuickSlotPanel final : public OverlayPopupBase {
  ENGINE_COMPONENT(QuickSlotPanel, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, placer_)

 public:
  using Ids = std::vector<std::optional<std::string>>;
  using SessionFactory = std::function<std::shared_ptr<CatalogLoadSession>()>;

  QuickSlotPanel() = default;

  // The player's saved slots beside the anchor.
  Engine::Task<void> OpenFor(Engine::Ref<Engine::RectTransform> anchor);
  Engine::Task<void> ShowAsync(const Ids* ids, Engine::Ref<Engine::RectTransform> anchor);
  Engine::Task<void> PreloadAsync(const Ids* ids);
  void Hide();
  // The player's saved slot ids; null without a loadout.
  static const Ids* PlayerSlotIds();

  void SetPlacer(Engine::Ref<AnchoredPanelPlacer> value) { placer_ = std::move(value); }
  const Engine::Ref<AnchoredPanelPlacer>& Placer() const { return placer_; }
  void SetShowHide(Engine::Ref<AnimatedShowHide> value) { showHide_ = std::move(value); }
  // Tests load from their own content.
  void SetSessionFactory(SessionFactory factory) { sessionFactory_ = std::move(factory); }
  bool IsOpen() const { return open_; }
  const std::shared_ptr<QuickSlotLoadResult>& LastResult() const { return lastResult_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void EnsureInit();
  void SetSource(const Ids* ids);
  void Reset();
  Engine::Task<std::shared_ptr<QuickSlotLoadResult>> LoadAsync();
  static Engine::Task<void> BuildAsync(
      std::shared_ptr<CatalogLoadSession> session, Ids ids, Engine::Ref<QuickSlotPanel> panel,
      std::shared_ptr<Engine::TaskCompletionSource<std::shared_ptr<QuickSlotLoadResult>>> done);
  void Populate(const QuickSlotLoadResult& result);
  void OnSlotClicked(std::int32_t index);

  Engine::Ref<AnimatedShowHide> showHide_;
  Engine::Ref<AnchoredPanelPlacer> placer_;
  std::shared_ptr<CatalogLoadSession> session_;
  std::optional<Ids> ids_;
  std::shared_ptr<QuickSlotLoadResult> lastResult_;
  // The build in flight; every caller awaits its own handle of the same completion.
  std::shared_ptr<Engine::TaskCompletionSource<std::shared_ptr<QuickSlotLoadResult>>> pending_;
  std::int32_t loadGeneration_ = 0;
  std::int32_t openGeneration_ = 0;
  bool initialised_ = false;
  bool open_ = false;
  SessionFactory sessionFactory_;
  Engine::EventToken closeToken_;
  Engine::EventToken clickToken_;
};

}  // namespace Tarv::UI
