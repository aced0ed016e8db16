/*
 * Draws a sub-record in two stages: Show keeps it and starts the icon load, then SetUpgradeState
 * adds the owning entry and the player's level in it. No level is cached on the card: drawing,
 * clicking and building the tooltip each read the player state again. Both buttons share one click
 * handler, which picks the popup from the level at that moment. When the upgrade popup reports
 * that it is done, Refresh repeats the second stage with the kept entry, which closes the loop.
 */
#include "Tarv.UI/Character/Unlocks/UnlockSubRecordCard.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Character/Unlocks/UnlockMath.h"
#include "Tarv.UI/Character/Unlocks/UnlockStandins.h"
#include "Tarv.UI/Character/Unlocks/UnlockTexts.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = UnlockTexts;

// Null when there is no player state as well as when the state gives no list, so callers test one
// pointer. The list is not owned here; callers use it within one call and do not keep it.
const std::vector<OwnedUnlockLevel>* OwnedLevels(std::string_view unlockKey) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state ? state->GetOwnedUnlockLevels(unlockKey) : nullptr;
}

// A level without a key never matches, and the first match wins. The result points into the given
// vector, so it is valid only as long as that vector is unchanged.
const OwnedUnlockLevel* FindLevel(const std::vector<OwnedUnlockLevel>& levels,
                                  std::string_view key) {
  auto it = std::find_if(levels.begin(), levels.end(),
                         [key](const OwnedUnlockLevel& l) { return l.key && *l.key == key; });
  return it != levels.end() ? &*it : nullptr;
}

}  // namespace

// The steps may be in any order: levels 3, 5, 2 give 5. The first step is taken as it is rather
// than compared with the starting 0, so levels -2 and -1 would give -1.
std::int32_t UnlockSubRecordCard::MaximumLevel(const UnlockSubRecord& subRecord) {
  std::int32_t maximum = 0;
  bool any = false;
  if (subRecord.levels) {
    for (const UnlockLevelStep& step : *subRecord.levels) {
      maximum = any ? std::max(maximum, step.level) : step.level;
      any = true;
    }
  }
  return maximum;
}

// Empty both without a sub-record and for one that has no key, so callers need only one check.
std::optional<std::string> UnlockSubRecordCard::SubKey() const {
  return subRecord_ ? subRecord_->key : std::nullopt;
}

void UnlockSubRecordCard::Awake() {
  TooltipTrigger::Awake();
  // Wired when the card wakes, not at its first frame: a card shown and pressed in the frame
  // it became active (a popup's, or one a screen fills and a test presses at once) must
  // already answer its buttons.
  const auto clicked = Engine::Delegate<>::Bind(this, &UnlockSubRecordCard::OnButtonClicked);
  if (upgradeButton_) upgradeButton_->OnClick().AddListener(clicked);
  if (maximumButton_) maximumButton_->OnClick().AddListener(clicked);
}

void UnlockSubRecordCard::OnDestroy() {
  TooltipTrigger::OnDestroy();
  // The delegate is bound again instead of being stored, so it must name the same object and
  // method as the one added in Awake.
  const auto clicked = Engine::Delegate<>::Bind(this, &UnlockSubRecordCard::OnButtonClicked);
  if (upgradeButton_) upgradeButton_->OnClick().RemoveListener(clicked);
  if (maximumButton_) maximumButton_->OnClick().RemoveListener(clicked);
}

void UnlockSubRecordCard::Show(std::shared_ptr<const UnlockSubRecord> subRecord,
                               bool tooltipRequested) {
  subRecord_ = std::move(subRecord);
  tooltipRequested_ = tooltipRequested;
  // The level group stays hidden until SetUpgradeState runs, so that call has to come after Show
  // for the level to be seen.
  if (levelGroup_) levelGroup_->SetActive(false);
  // A load starts even without a key. It raises the request number, which keeps a slower load for
  // the previous sub-record from putting its icon on this one.
  LoadIcon(subRecord_ ? subRecord_->key.value_or(std::string()) : std::string());
}

void UnlockSubRecordCard::LoadIcon(std::string key) {
  // Each load carries its own number. If loads 1 and 2 are running and 1 ends last, iconRequest_
  // is already 2, so the sprite of load 1 is dropped.
  const std::int32_t request = ++iconRequest_;
  LoadIconAsync(Engine::Ref<UnlockSubRecordCard>(this), std::move(key), request).Forget();
}

Engine::Task<void> UnlockSubRecordCard::LoadIconAsync(Engine::Ref<UnlockSubRecordCard> card,
                                                      std::string key, std::int32_t request) {
  // The card's own scope leases the sprite, so it goes when the card is destroyed.
  Core::LeaseScopeRestorer restorer =
      Core::AssetLeaseScope::ForGameObject(card->GetGameObject())->Enter();
  // Nobody awaits this task, so errors are logged here. A failed load or a null sprite leaves the
  // image as it was.
  try {
    Engine::Ref<Engine::Sprite> sprite = co_await UnlockIconSource::Icon()(key);
    // The card may have been destroyed during the await, so the reference is tested before any
    // member is read.
    if (card && card->iconRequest_ == request && sprite) card->SetIcon(sprite);
  } catch (const std::exception& error) {
    Engine::Debug::LogException(error, card.Get());
  }
}

void UnlockSubRecordCard::SetIcon(const Engine::Ref<Engine::Sprite>& sprite) {
  if (!icon_) return;
  icon_->GetGameObject()->SetActive(true);
  icon_->SetSprite(sprite);
  icon_->SetPreserveAspect(true);
}

// The level comes from a search by the sub-record's key alone. If none is found, the text and the
// visibility of the buttons stay as last set, and only the interactable state is updated.
void UnlockSubRecordCard::SetUpgradeState(std::shared_ptr<const UnlockEntry> entry) {
  entry_ = std::move(entry);
  if (levelGroup_) levelGroup_->SetActive(true);
  const std::optional<std::string> key = SubKey();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const OwnedUnlockLevel* level = key && state ? state->FindEntries(*key) : nullptr;
  if (level && subRecord_) {
    const std::int32_t maximum = MaximumLevel(*subRecord_);
    // Level 3 of 5 reads "3/5" and shows the upgrade button; level 5 reads "5/5" and shows the
    // maximum button instead.
    if (levelText_) levelText_->SetText(Engine::Format(Texts::kLevelFormat, level->level, maximum));
    if (upgradeButton_) upgradeButton_->GetGameObject()->SetActive(level->level != maximum);
    if (maximumButton_) maximumButton_->GetGameObject()->SetActive(level->level == maximum);
  }
  if (upgradeButton_) upgradeButton_->SetInteractable(entry_ && CanUpgrade(*entry_));
}

// Judges this card's key against the given entry: the definition and its steps come from the
// entry's sub-records, not from the kept sub-record. Any missing piece of data means no.
bool UnlockSubRecordCard::CanUpgrade(const UnlockEntry& entry) const {
  const std::vector<OwnedUnlockLevel>* owned = OwnedLevels(entry.key.value_or(std::string()));
  const std::optional<std::string> key = SubKey();
  if (!owned || !key || !entry.subRecords) return false;
  std::shared_ptr<const UnlockSubRecord> definition;
  for (const auto& sub : *entry.subRecords) {
    if (sub && sub->key == key) {
      definition = sub;
      break;
    }
  }
  if (!definition) return false;
  if (definition->prerequisites) {
    for (const Dto::UnlockPrerequisite& prerequisite : *definition->prerequisites) {
      // Prerequisites are looked up among the owned levels of the same entry. With the threshold
      // of 5, level 4 still blocks, level 5 passes, and a prerequisite that is not owned blocks
      // too.
      const OwnedUnlockLevel* met = FindLevel(*owned, prerequisite.key.value_or(std::string()));
      if (!met || met->level < Texts::kPrerequisiteLevel) return false;
    }
  }
  const OwnedUnlockLevel* current = FindLevel(*owned, *key);
  // A sub-record not owned yet counts as level 0, so with a maximum of 5 it can be upgraded, while
  // at level 5 the test 5 < 5 fails.
  return (current ? current->level : 0) < MaximumLevel(*definition);
}

void UnlockSubRecordCard::OnButtonClicked() {
  const std::optional<std::string> key = SubKey();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  const OwnedUnlockLevel* level = key && state ? state->FindEntries(*key) : nullptr;
  if (!level || !subRecord_) return;
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  if (!registry) return;
  // The same equality chose the visible button in SetUpgradeState; keep the two in step, or a
  // button opens the other button's popup.
  if (level->level == MaximumLevel(*subRecord_)) {
    if (auto popup = registry->GetByName<UnlockMaxLevelPopup>(PopupNames::kUnlockMaxLevelPopup)) {
      popup->Show(subRecord_);
    }
    return;
  }
  if (auto popup = registry->GetByName<UnlockUpgradePopup>(PopupNames::kUnlockUpgradePopup)) {
    // The popup can outlive the card, so the callback holds a Ref and tests it instead of using a
    // bare this.
    Engine::Ref<UnlockSubRecordCard> self(this);
    popup->Show(entry_ ? entry_->key.value_or(std::string()) : std::string(), subRecord_, [self] {
      if (self) self->Refresh();
    });
  }
}

// The argument is a copy of the pointer, so SetUpgradeState can move it into entry_ without moving
// the member onto itself.
void UnlockSubRecordCard::Refresh() { SetUpgradeState(entry_); }

// Missing data gives a default record, never an empty optional. Display mode 1 needs only the
// sub-record; the levelled form also needs the entry, the owned level and a step for that level.
std::optional<Core::DisplayRecord> UnlockSubRecordCard::GetTooltipData() {
  Core::DisplayRecord record;
  if (!subRecord_) return record;
  if (displayMode_ == 1) {
    record.Mode = 1;
    record.Title = subRecord_->title;
    record.Description = subRecord_->text;
    return record;
  }
  const std::optional<std::string> key = SubKey();
  const std::vector<OwnedUnlockLevel>* owned =
      entry_ ? OwnedLevels(entry_->key.value_or(std::string())) : nullptr;
  const OwnedUnlockLevel* found = owned && key ? FindLevel(*owned, *key) : nullptr;
  if (!found || !subRecord_->levels) return Core::DisplayRecord();
  const UnlockLevelStep* step = nullptr;
  for (const UnlockLevelStep& candidate : *subRecord_->levels) {
    // The step is matched by its level number, not by its position, so the list needs no order or
    // gapless numbering.
    if (candidate.level == found->level) {
      step = &candidate;
      break;
    }
  }
  if (!step) return Core::DisplayRecord();
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  // Without a profile the percentages below are worked out from 0.
  const std::int64_t playerValue = state && state->Profile ? state->Profile->WalletE : 0;
  std::vector<UnlockEffectLine> lines;
  bool marked = false;
  if (step->grants) {
    for (const Dto::UnlockGrant& grant : *step->grants) {
      // One line is pushed for each grant, in order, because the template addresses lines by
      // position: "{2c}" is the count of the second grant. Skipping a grant here would shift the
      // numbers after it.
      lines.push_back({grant.key.value_or(std::string()), grant.count,
                       static_cast<float>(grant.first.value_or(0.0)),
                       static_cast<float>(grant.second.value_or(0.0)),
                       grant.text.value_or(std::string())});
      marked = marked || grant.key == Texts::kMarkedGrantKey;
    }
  }
  record.Mode = 0;
  record.Title = subRecord_->title;
  record.Description = UnlockEffectText::FillTemplate(subRecord_->description.value_or(""), lines,
                                                      found->level, step->baseB);
  record.Category = std::string(CategoryKeys::kLevelled);
  record.Value = found->level;
  record.Number1 = UnlockMath::PercentOf(step->baseA, playerValue);
  record.ShownValue = std::nullopt;
  record.Number2 = UnlockMath::PercentOf(step->baseB, playerValue);
  record.Number3 = subRecord_->value;
  record.FlagA = marked;
  record.FlagB = true;
  // Takes whatever sprite the image holds now, which may be from before the running icon load
  // ends.
  if (icon_) record.Icon = icon_->Sprite();
  return record;
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::UnlockSubRecordCard)
