/*
 * Runs small parts of a map screen: state-dependent objects, reward cells, connecting lines and a
 * popup trial. A state key arrives as a bus message, passes through the relay while that is
 * enabled, and ends in a switch turning its targets on or off. Reward cells are wired once and
 * refilled by Show, so a click reports whichever item is held at that moment. The link compares
 * its ends with what the line already holds, and the trial trigger looks the popup up in the
 * registry after a delay.
 */
#include "Tarv.UI/Kit/Controls/MapParts.h"

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.UI/Kit/Controls/ControlTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

// ---- NodeStateSwitch

void NodeStateSwitch::Select(std::optional<std::string> key) {
  // The argument is moved from here, so the loop has to compare against the member.
  currentKey_ = std::move(key);
  for (const NodeStateEntry& entry : entries_) {
    if (!entry.target) continue;
    // Several entries may share a key and are then shown together; a key no entry has hides them
    // all. If two entries name the same target, the later one decides its state.
    entry.target->SetActive(currentKey_ ? entry.key == *currentKey_ : entry.key.empty());
  }
}

void NodeStateSwitch::Clear() {
  currentKey_.reset();
  for (const NodeStateEntry& entry : entries_) {
    // Hides the entries without a key too, which Select with no key would show.
    if (entry.target) entry.target->SetActive(false);
  }
}

// ---- MapStateKeyRelay

void MapStateKeyRelay::OnEnable() {
  Core::TypeEventBus::Subscribe<MapStateKeyChanged>(
      Core::TypeEventBus::Handler<MapStateKeyChanged>::Bind(this, &MapStateKeyRelay::OnStateKey));
}

void MapStateKeyRelay::OnDisable() {
  // Has to name the same object and method as the handler in OnEnable. Nothing here asks for the
  // current key on enabling, so the target waits for the next message.
  Core::TypeEventBus::Unsubscribe<MapStateKeyChanged>(
      Core::TypeEventBus::Handler<MapStateKeyChanged>::Bind(this, &MapStateKeyRelay::OnStateKey));
}

void MapStateKeyRelay::OnStateKey(const MapStateKeyChanged& message) {
  if (!target_) {
    Engine::Debug::LogWarning(ControlTexts::kRelayWithoutTarget, this);
    return;
  }
  target_->Select(message.key);
}

// ---- ProgressRewardCell

void ProgressRewardCell::Awake() {
  // The listeners hold this reference and test it on each click, so a click after the cell is
  // destroyed does nothing.
  Engine::Ref<ProgressRewardCell> self(this);
  if (claimButton_) {
    if (Engine::Ref<Engine::Button> button = claimButton_->GetComponent<Engine::Button>()) {
      button->OnClick().AddListener(Engine::Delegate<>([self] {
        // Callback and item are read at click time, so the owner may set the callback after Awake
        // and Show may change the item without rewiring.
        if (self && self->claimRequested) self->claimRequested(self->item_);
      }));
    }
  }
  if (itemCell_) {
    if (Engine::Ref<Engine::Button> button = itemCell_->GetComponent<Engine::Button>()) {
      button->OnClick().AddListener(Engine::Delegate<>([self] {
        if (self && self->previewRequested) self->previewRequested(self->item_);
      }));
    }
  }
  if (detail_) detail_->SetActive(false);
}

void ProgressRewardCell::Show(const Engine::Ref<Data::DataDefinition>& item, std::int32_t current,
                              std::int32_t target, bool claimed, bool claimable) {
  item_ = item;
  // All three groups go off first, so a reused cell cannot keep the group of its previous state.
  progressGroup_->SetActive(false);
  claimedGroup_->SetActive(false);
  claimButton_->SetActive(false);
  itemCell_->Set(item);
  if (claimed) {
    claimedGroup_->SetActive(true);
  } else if (claimable) {
    claimButton_->SetActive(true);
  } else {
    progressGroup_->SetActive(true);
    progressText_->SetText(Engine::Format(ControlTexts::kCounterFormat, current, target));
    if (fill_) {
      // The cast comes before the division, or 3 of 4 would give 0 instead of 0.75. A target below
      // 1 gives an empty bar rather than a division by zero.
      fill_->SetFillAmount(target < 1 ? 0.0f
                                      : static_cast<float>(current) / static_cast<float>(target));
    }
  }
}

// ---- LineLink

void LineLink::Refresh() {
  if (!pointA_ || !pointB_) return;
  if (!line_) line_ = GetComponent<Engine::LineRenderer>();
  Engine::Vector3 a = GetTransform()->InverseTransformPoint(pointA_->Position());
  Engine::Vector3 b = GetTransform()->InverseTransformPoint(pointB_->Position());
  a.z = 0.0f;
  b.z = 0.0f;
  // Squared distance, so the tolerance is 0.001 units: a shift of 0.0005 gives 2.5e-7 and is
  // skipped, one of 0.002 gives 4e-6 and redraws.
  constexpr float kSameSquared = 1e-6f;
  // The count is tested first so that points 0 and 1 exist when read. Comparing with the drawn
  // points, not last frame's, lets slow drift add up until it passes the tolerance.
  if (line_->PositionCount() == 2 && (line_->GetPosition(0) - a).SqrMagnitude() <= kSameSquared &&
      (line_->GetPosition(1) - b).SqrMagnitude() <= kSameSquared) {
    return;
  }
  line_->SetPositionCount(2);
  line_->SetPosition(0, a);
  line_->SetPosition(1, b);
}

// ---- NoticeTestTrigger

void NoticeTestTrigger::Start() {
  if (button_) {
    // Drops listeners added by other code as well, leaving OnButton as the one added here.
    button_->OnClick().RemoveAllListeners();
    button_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &NoticeTestTrigger::OnButton));
  }
  // The method is found by its name, so a rename must also reach this string, the one in OnButton
  // and the ENGINE_INVOKABLE list.
  Invoke("ShowNotice", 1.0f);
}

void NoticeTestTrigger::ShowNotice() {
  Engine::Debug::Log(ControlTexts::kNoticeTestShown, this);
  Engine::Ref<PopupRegistry> registry = PopupRegistry::TryGetInstance();
  // A missing registry and an unregistered popup both end as an empty reference, and so in the
  // same warning below.
  Engine::Ref<NoticePopup> notice = registry
                                        ? registry->GetByName<NoticePopup>(PopupNames::kNoticePopup)
                                        : Engine::Ref<NoticePopup>();
  if (!notice) {
    Engine::Debug::LogWarning(ControlTexts::kNoticeTestNoPopup, this);
    return;
  }
  notice->ShowWithCallback(std::string(ControlTexts::kNoticeTestText),
                           [] { Engine::Debug::Log(ControlTexts::kNoticeTestConfirmed); });
}

void NoticeTestTrigger::OnButton() {
  Engine::Debug::Log(ControlTexts::kNoticeTestPressed, this);
  Invoke("ShowNotice", 4.0f);
}

}  // namespace Tarv::UI

// One line for each component above; NodeStateEntry declares its fields with ENGINE_STRUCT_FIELDS
// and has none.
ENGINE_DEFINE_FIELDS(Tarv::UI::NodeStateSwitch)
ENGINE_DEFINE_FIELDS(Tarv::UI::MapStateKeyRelay)
ENGINE_DEFINE_FIELDS(Tarv::UI::ProgressRewardCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::LineLink)
ENGINE_DEFINE_FIELDS(Tarv::UI::NoticeTestTrigger)
