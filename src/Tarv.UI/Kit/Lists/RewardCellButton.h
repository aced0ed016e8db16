#pragma once
// RewardCellButton: the pooled cell lists use for one granted entry. Currency kinds (balance,
// wallet B) show at once by kind; any other kind shows its item, the id resolved for the
// player's variant; an owned entry shows its definition in the owned view and becomes
// clickable, Clicked carrying that definition. Every fill raises the generation, so only the
// last fill's load writes the cell; a destroyed cell drops its loads. Assets a fill loads are
// leased by the cell's object. Also carries the one-entry static grant application.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Tarv.Data/DataDefinition.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

class RewardCellButton final : public Engine::Behaviour {
  ENGINE_COMPONENT(RewardCellButton, Engine::Behaviour)
  ENGINE_FIELDS(mainView_, ownedView_, button_, sortingLayerName_, sortingOrder_)

 public:
  using Payload = Engine::Ref<Data::DataDefinition>;
  using ClickedEvent = Engine::Event<Payload>;

  RewardCellButton();

  // Shows the entry, or hides the cell for none. Lists call it once per pooled cell and do not
  // await it; a failure is logged with the cell and the task completes normally.
  static Engine::Task<void> FillPooledAsync(Engine::Ref<RewardCellButton> cell,
                                            std::optional<GrantEntry> entry);
  // The two show routines of FillPooledAsync, for the generation it took.
  static Engine::Task<void> ShowItemAsync(Engine::Ref<RewardCellButton> cell, GrantEntry entry,
                                          std::int32_t generation);
  static Engine::Task<void> ShowOwnedAsync(Engine::Ref<RewardCellButton> cell, GrantEntry entry,
                                           std::int32_t generation);
  // Credits one granted entry locally (the player screens' one-entry static rules; nothing is
  // shown). A missing manager faults the task.
  static Engine::Task<void> ApplyGrantAsync(GrantEntry entry);

  Engine::EventToken AddClicked(std::function<void(Payload)> handler);
  void RemoveClicked(Engine::EventToken token);
  void SetButtonVisible(bool visible);
  // The button's click: raises Clicked with the payload; nothing without one.
  void OnClicked();

  const std::optional<GrantEntry>& CurrentEntry() const { return currentEntry_; }
  const Payload& ClickPayload() const { return clickPayload_; }
  std::int32_t Generation() const { return generation_; }
  const Engine::Ref<RewardCellView>& MainView() const { return mainView_; }
  const Engine::Ref<RewardCellView>& OwnedView() const { return ownedView_; }
  const Engine::Ref<Engine::Button>& Button() const { return button_; }
  bool HasClickedHandlers() const { return !clicked_.Empty(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void BindClick();
  void UnbindClick();

  Engine::Ref<RewardCellView> mainView_;
  Engine::Ref<RewardCellView> ownedView_;
  Engine::Ref<Engine::Button> button_;
  std::string sortingLayerName_;
  std::int32_t sortingOrder_ = 1;

  std::optional<GrantEntry> currentEntry_;
  Payload clickPayload_;
  std::int32_t generation_ = 0;
  ClickedEvent clicked_;
};

}  // namespace Tarv::UI
