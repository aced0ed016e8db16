/*
 * Presents a result in stages that share the same scene objects. Show puts the groups back to
 * their starting state, stores the kind, close action and flag, writes the title and numbers, and
 * activates the root last. The fill calls then light slots or keyed cells and switch the groups to
 * match, so a Show after them would undo their work. Continue acts on what the latest Show stored.
 */
#include "Tarv.UI/Kit/Popups/RewardPopup.h"

#include <algorithm>

#include "Tarv.Core/Content/ScreenNavigator.h"
#include "Tarv.Managers/PrefsCooldown.h"
#include "Tarv.UI/Kit/UiKitTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {

namespace Texts = UiKitTexts;

void RewardTupleCell::SetSprite(const Engine::Ref<Engine::Sprite>& sprite) {
  if (!icon) return;
  // Captured once, before the first write to the icon; a later capture would take some reward's
  // sprite for the default.
  if (!defaultCaptured) {
    defaultSprite = icon->Sprite();
    defaultCaptured = true;
  }
  // A null sprite restores the default, so a reused cell does not keep the previous reward's
  // picture.
  icon->SetSprite(sprite ? sprite : defaultSprite);
}

void RewardTupleCell::Set(const RewardTupleEntry& entry) {
  SetSprite(entry.Sprite());
  amountText->SetText(std::to_string(entry.Amount()));
  root->SetActive(true);
}

void RewardTupleCell::Hide() { root->SetActive(false); }

void RewardPopup::SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void RewardPopup::Awake() {
  Core::SingletonBehaviour<RewardPopup>::Awake();
  HideSlots();
}

std::string_view RewardPopup::TitleForKind(std::string_view kind) {
  if (kind == Texts::kRewardKindA) return Texts::kRewardTitleA;
  if (kind == Texts::kRewardKindB) return Texts::kRewardTitleB;
  if (kind == Texts::kRewardKindC) return Texts::kRewardTitleC;
  if (kind == Texts::kRewardKindLost) return Texts::kRewardTitleLost;
  if (kind == Texts::kRewardKindLeft) return Texts::kRewardTitleLeft;
  return Texts::kRewardTitleDefault;
}

void RewardPopup::HideSlots() {
  for (const Engine::Ref<RewardCellView>& slot : slots_) {
    if (slot) slot->GetGameObject()->SetActive(false);
  }
}

// Undoes what an earlier FillFromTuples may have left: slot group off, single value, third number
// or grid on.
void RewardPopup::ResetGroups() {
  SetShown(slotGroup_, true);
  SetShown(singleValueGroup_, false);
  SetShown(valueCFrame_, false);
  SetShown(tupleGrid_, false);
}

void RewardPopup::ClearValues() {
  valueTextA_->SetText(std::string(Texts::kRewardPlaceholder));
  valueTextB_->SetText(std::string(Texts::kRewardPlaceholder));
}

// A record of first 5, second 0, third 9 gives "9" in A, "5" in B and hides the frame of C.
void RewardPopup::ShowValues(const RewardResultRecord& record) {
  valueTextA_->SetText(std::to_string(record.third));
  valueTextB_->SetText(std::to_string(record.first));
  if (record.second > 0) {
    valueTextC_->SetText(std::to_string(record.second));
    SetShown(valueCFrame_, true);
  } else {
    SetShown(valueCFrame_, false);
  }
}

void RewardPopup::Show(std::string ignoredText, std::string kind, const RewardResultRecord* record,
                       std::function<void()> closeAction, bool flag) {
  (void)ignoredText;
  HideSlots();
  ResetGroups();
  kind_ = std::move(kind);
  closeAction_ = std::move(closeAction);
  flag_ = flag;
  // Reads the member, because the parameter has been moved from.
  titleText_->SetText(std::string(TitleForKind(kind_)));
  if (kind_ == Texts::kRewardKindA || kind_ == Texts::kRewardKindC ||
      kind_ == Texts::kRewardKindLost || kind_ == Texts::kRewardKindLeft) {
    ClearValues();
  } else if (kind_ == Texts::kRewardKindB) {
    // Thrown before the root is activated, but the slots, title and stored close action have
    // already changed.
    if (!record) throw Engine::NullReferenceError("RewardPopup: a battle result needs its record");
    ShowValues(*record);
    if (flag_) (void)Managers::PrefsCooldown::Instance();
  }
  root_->SetActive(true);
}

void RewardPopup::FillItems(const std::vector<RewardPopupItem>* items) {
  HideSlots();
  // An empty list still clears the slots of an earlier fill, since hiding comes first.
  if (!items || items->empty()) return;
  if (slots_.size() < items->size()) {
    Engine::Debug::LogWarningFormat(Texts::kRewardSlotsLog, slots_.size(), items->size());
  }
  // With 3 slots and 5 items, the first 3 items are shown.
  const std::size_t shown = std::min(slots_.size(), items->size());
  for (std::size_t i = 0; i < shown; ++i) {
    // Count 1: no count badge.
    slots_[i]->Show((*items)[i].definition, std::to_string((*items)[i].value), 1);
    slots_[i]->GetGameObject()->SetActive(true);
  }
  SetShown(slotGroup_, true);
}

// Uses the same slots as FillItems and hides them first, so the later of the two calls replaces
// the earlier.
void RewardPopup::FillLines(const std::vector<Services::RewardDisplayEntry>* lines) {
  HideSlots();
  if (!lines || lines->empty()) return;
  if (slots_.size() < lines->size()) {
    Engine::Debug::LogWarningFormat(Texts::kRewardSlotsLog, slots_.size(), lines->size());
  }
  const std::size_t shown = std::min(slots_.size(), lines->size());
  for (std::size_t i = 0; i < shown; ++i) {
    const Services::RewardDisplayEntry& line = (*lines)[i];
    slots_[i]->ShowByKind(line.Kind, line.Icon, nullptr, line.Amount, nullptr, line.AssetKey);
    slots_[i]->GetGameObject()->SetActive(true);
  }
  SetShown(slotGroup_, true);
}

// With duplicate keys the first cell wins. The pointer refers into tupleCells_ and must not
// outlive a change to that vector.
RewardTupleCell* RewardPopup::FindTupleCell(std::int32_t key) {
  for (RewardTupleCell& cell : tupleCells_) {
    if (cell.key == key) return &cell;
  }
  return nullptr;
}

bool RewardPopup::AnySlotActive() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Engine::Ref<RewardCellView>& slot) {
    return slot && slot->GetGameObject()->ActiveSelf();
  });
}

void RewardPopup::FillFromTuples(const std::vector<RewardTupleEntry>* entries) {
  if (!entries || entries->empty()) return;
  // Without a grid or cells only the first entry counts: amounts 50 and 20 show 50.
  if (!tupleGrid_ || tupleCells_.empty()) {
    SetShown(slotGroup_, false);
    if (singleValueText_) {
      SetShown(singleValueGroup_, true);
      singleValueText_->SetText(std::to_string(entries->front().Amount()));
    } else if (valueTextC_) {
      // A battle field's result shows its numbers only: the reward goes in the third one, so
      // a mode's single reward is still shown instead of failing the victory.
      valueTextC_->SetText(std::to_string(entries->front().Amount()));
      SetShown(valueCFrame_, true);
    }
    return;
  }
  // Cells without an entry this time would otherwise keep showing an earlier amount.
  for (RewardTupleCell& cell : tupleCells_) cell.Hide();
  for (const RewardTupleEntry& entry : *entries) {
    if (RewardTupleCell* cell = FindTupleCell(entry.Key())) {
      // Entries sharing a key overwrite rather than add up: 10 then 4 shows 4.
      cell->Set(entry);
    } else {
      Engine::Debug::LogWarningFormat(Texts::kRewardTupleLog, entry.Key());
    }
  }
  SetShown(valueCFrame_, false);
  SetShown(tupleGrid_, true);
  // Slots lit by an earlier fill keep their group visible; a later slot fill switches it back on
  // itself.
  if (!AnySlotActive()) SetShown(slotGroup_, false);
}

void RewardPopup::Continue() {
  if (flag_ && kind_ == Texts::kRewardKindB) (void)Managers::PrefsCooldown::Instance();
  // The popup does not hide itself here; without a close action, control passes to the navigator.
  if (closeAction_) {
    closeAction_();
  } else {
    Core::ScreenNavigator::OpenAfterSessionScene();
  }
}

void RewardPopup::Hide() { root_->SetActive(false); }

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::RewardPopup)
