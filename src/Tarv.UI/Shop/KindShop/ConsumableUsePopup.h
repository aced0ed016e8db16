#pragma once
// The consumable use popup spends one unit of the consumable item (OverlayPanelTexts::
// kConsumableKey, a stackable) on one of the player's three selected parts. It shows how many
// units the player holds and one option per part; an option is usable only while at least one
// unit is held and its part id is one of the profile's three selections. A click asks for
// confirmation; the confirmed use is one request, then one unit leaves the inventory, an
// InventoryDelta of -1 is published, the popup hides and a success message shows, the loading
// overlay staying up for a 400 ms pause. A failure changes nothing locally and leaves the
// popup open. The options are drawn anew on every Show.
// Owned by: its GameObject (a popup registered with PopupRegistry). Thread: main thread.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Shop/KindShop/ItemSale.h"
#include "Tarv.UI/Shop/KindShop/PartOptionView.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/AnimatedShowHide.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI {

class ConsumableUsePopup final : public OverlayPopupBase {
  ENGINE_COMPONENT(ConsumableUsePopup, OverlayPopupBase)
  ENGINE_FIELDS(showHide_, options_, countLabel_)

 public:
  ConsumableUsePopup() = default;

  void Show();
  void Refresh();
  void ConfirmUse(const std::string& partId);
  void UseAsync(const std::string& partId);
  // False for an empty id; else whether it equals one of the three, exactly.
  static bool IsOneOf(std::string_view id, const std::optional<std::string>& a,
                      const std::optional<std::string>& b, const std::optional<std::string>& c);

  const std::vector<Engine::Ref<PartOptionView>>& Options() const { return options_; }
  const Engine::Ref<ValueLabel>& CountLabel() const { return countLabel_; }
  bool Using() const { return using_; }

 protected:
  void Awake() override;

 private:
  static Engine::Task<void> SettleAsync(Engine::Ref<ConsumableUsePopup> self);

  Engine::Ref<AnimatedShowHide> showHide_;
  std::vector<Engine::Ref<PartOptionView>> options_;
  Engine::Ref<ValueLabel> countLabel_;
  bool using_ = false;
};

}  // namespace Tarv::UI
