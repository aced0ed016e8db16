#pragma once
// PickSlotScreen: the player picks one of a row of slots to reveal the reward behind it, paid
// with a free pick while any are left, else with the fixed kind A price. The backend decides
// the reward; the picked slot reveals it, 1.6 s later it is credited (the routed grant form)
// and shown in the rewards dialog, and closing the dialog slides a fresh row in. Beside the
// row: the free count as a text and ticket icons, three step markers, the featured reward, and
// the pool popup (PickPoolPopup). A click locks every slot until the next row; a pick the
// player cannot pay opens the link popup, and a pick the backend refuses is reported: both
// unlock the row again, so the player is never left with dead slots.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Services/RewardDisplayEntry.h"
#include "Tarv.UI/Kit/Actions/GrantApplier.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Published by the screen's notice control (an event without fields).
struct PickScreenNotice {};

class PickStepView : public Engine::Behaviour {
  ENGINE_COMPONENT(PickStepView, Engine::Behaviour)
  ENGINE_FIELDS(connector_, openMarker_, reachedMarker_, labelText_, valueTextA_, valueTextB_)

 public:
  PickStepView() = default;

  void SetStep(std::int32_t value, std::int32_t progress);

  const Engine::Ref<Engine::GameObject>& Connector() const { return connector_; }
  const Engine::Ref<Engine::GameObject>& OpenMarker() const { return openMarker_; }
  const Engine::Ref<Engine::GameObject>& ReachedMarker() const { return reachedMarker_; }
  const Engine::Ref<Engine::Text>& LabelText() const { return labelText_; }

 private:
  Engine::Ref<Engine::GameObject> connector_;
  Engine::Ref<Engine::GameObject> openMarker_;
  Engine::Ref<Engine::GameObject> reachedMarker_;
  Engine::Ref<Engine::Text> labelText_;
  Engine::Ref<Engine::Text> valueTextA_;
  Engine::Ref<Engine::Text> valueTextB_;
};

class PickSlotCell : public Engine::Behaviour {
  ENGINE_COMPONENT(PickSlotCell, Engine::Behaviour)
  ENGINE_FIELDS(animator_, button_, rewardView_, frameImage_, slotImage_, decoration_,
                freeDecoration_, paidDecoration_, hoverHighlight_, revealedObject_,
                freeFrameSprite_, paidFrameSprite_)
  ENGINE_INVOKABLE(OnPointerEnter, OnPointerExit)

 public:
  PickSlotCell() = default;

  void Setup(std::int32_t index, bool free);
  void SetHover(bool on);
  void SetDimmed(bool dimmed);
  void SetClickable(bool value);
  void OnClick();
  void OnPointerEnter();
  void OnPointerExit();
  static Engine::Task<void> RevealAsync(Engine::Ref<PickSlotCell> cell,
                                        Services::RewardDisplayEntry record);

  std::function<void(std::int32_t)> clickCallback;
  std::function<void(std::int32_t)> hoverCallback;

  bool Clickable() const { return clickable_; }
  bool HoverEnabled() const { return hoverEnabled_; }
  bool Free() const { return free_; }
  std::int32_t Index() const { return index_; }
  const Engine::Ref<Engine::Button>& SlotButton() const { return button_; }
  const Engine::Ref<RewardCellView>& RewardView() const { return rewardView_; }
  const Engine::Ref<Engine::GameObject>& Decoration() const { return decoration_; }
  const Engine::Ref<Engine::GameObject>& FreeDecoration() const { return freeDecoration_; }
  const Engine::Ref<Engine::GameObject>& PaidDecoration() const { return paidDecoration_; }
  const Engine::Ref<Engine::GameObject>& RevealedObject() const { return revealedObject_; }
  const Engine::Ref<Engine::GameObject>& HoverHighlight() const { return hoverHighlight_; }

 protected:
  void Awake() override;

 private:
  void WireButton();
  void AddHoverTriggers();

  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<RewardCellView> rewardView_;
  Engine::Ref<Engine::Image> frameImage_;
  Engine::Ref<Engine::Image> slotImage_;
  Engine::Ref<Engine::GameObject> decoration_;
  Engine::Ref<Engine::GameObject> freeDecoration_;
  Engine::Ref<Engine::GameObject> paidDecoration_;
  Engine::Ref<Engine::GameObject> hoverHighlight_;
  Engine::Ref<Engine::GameObject> revealedObject_;
  Engine::Ref<Engine::Sprite> freeFrameSprite_;
  Engine::Ref<Engine::Sprite> paidFrameSprite_;
  bool clickable_ = true;
  bool hoverEnabled_ = true;
  std::int32_t index_ = 0;
  bool free_ = false;
  bool wired_ = false;
};

class PickSlotScreen : public Engine::Behaviour {
  ENGINE_COMPONENT(PickSlotScreen, Engine::Behaviour)
  ENGINE_FIELDS(popupWindow_, featuredView_, freeCountText_, statusText_, ticketContainer_,
                ticketPrefab_, stepViews_, slots_, slotPanel_, canvasObject_, pickId_, cost_,
                openOnStart_, closeEntry_, poolButton_)
  ENGINE_INVOKABLE(OpenPool, PublishNotice)

 public:
  PickSlotScreen();

  void Open();
  void SetupSlots();
  void OnSlotHover(std::int32_t index);
  void OnSlotClicked(std::int32_t index);
  void SetSlotsLocked(bool locked);
  void Refresh();
  void UpdateSteps();
  void ClearTickets();
  void OpenPool();
  void PublishNotice();
  void SlideNext();

  std::int32_t FreeCount() const { return freeCount_; }
  std::int32_t StepProgress() const { return stepProgress_; }
  std::int32_t Cost() const { return cost_; }
  const std::string& PickId() const { return pickId_; }
  const std::optional<Services::RewardDisplayEntry>& LastReward() const { return lastReward_; }
  const std::vector<Engine::Ref<PickSlotCell>>& Slots() const { return slots_; }
  const std::vector<Engine::Ref<PickStepView>>& StepViews() const { return stepViews_; }
  const Engine::Ref<Engine::Text>& FreeCountText() const { return freeCountText_; }
  const Engine::Ref<Engine::Text>& StatusText() const { return statusText_; }
  const Engine::Ref<Engine::GameObject>& TicketContainer() const { return ticketContainer_; }
  const Engine::Ref<Engine::GameObject>& SlotPanel() const { return slotPanel_; }
  const Engine::Ref<Engine::GameObject>& CanvasObject() const { return canvasObject_; }
  const Engine::Ref<RewardCellView>& FeaturedView() const { return featuredView_; }
  const Engine::Ref<PopupWindow>& Window() const { return popupWindow_; }

 protected:
  void Start() override;

 private:
  void LoadAsync();
  void RollAsync(std::int32_t index, bool free);
  Engine::Task<void> ApplyRollAsync(std::int32_t index, GrantEntry entry, bool free);
  Engine::Task<void> ShowResultAsync();
  Engine::Task<void> ShowFeaturedAsync(GrantEntry entry);

  Engine::Ref<PopupWindow> popupWindow_;
  Engine::Ref<RewardCellView> featuredView_;
  Engine::Ref<Engine::Text> freeCountText_;
  Engine::Ref<Engine::Text> statusText_;
  Engine::Ref<Engine::GameObject> ticketContainer_;
  Engine::Ref<Engine::GameObject> ticketPrefab_;
  std::vector<Engine::Ref<PickStepView>> stepViews_;
  std::vector<Engine::Ref<PickSlotCell>> slots_;
  Engine::Ref<Engine::GameObject> slotPanel_;
  Engine::Ref<Engine::GameObject> canvasObject_;
  std::string pickId_;
  std::int32_t cost_ = 0;
  // A scene of its own opens the screen as it starts, and the window's close leads to this
  // navigator entry when one is named.
  bool openOnStart_ = false;
  std::string closeEntry_;
  // Wired to OpenPool in code (the document's control for the pool).
  Engine::Ref<Engine::Button> poolButton_;

  std::optional<Services::RewardDisplayEntry> lastReward_;
  std::int32_t freeCount_ = 0;
  std::int32_t stepProgress_ = 0;
};

}  // namespace Tarv::UI
