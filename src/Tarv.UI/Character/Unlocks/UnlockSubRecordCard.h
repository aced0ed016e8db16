#pragma once
// One sub-record of an unlock entry as a card: its icon, and once the card is given the entry,
// the player's level in it against the maximum with an upgrade or a maximum button. The
// tooltip is the sub-record's title and text (display mode 1) or the levelled record of the
// player's current level step. Only the newest icon load sets the icon; the loaded sprite is
// leased by the card's object and released with it.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/HubRecord1167.h"
#include "Tarv.Dto/OwnedUnlockRecord.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTrigger.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using UnlockEntry = Dto::UnlockEntry;
using UnlockSubRecord = Dto::UnlockSubRecord;
using UnlockLevelStep = Dto::UnlockLevelStep;
using OwnedUnlock = Dto::OwnedUnlock;
using OwnedUnlockLevel = Dto::OwnedUnlockLevel;

class UnlockSubRecordCard : public TooltipTrigger {
  ENGINE_COMPONENT(UnlockSubRecordCard, TooltipTrigger)
  ENGINE_FIELDS(icon_, levelGroup_, levelText_, upgradeButton_, maximumButton_, displayMode_,
                tooltipAllowed_)

 public:
  UnlockSubRecordCard() = default;

  // Keeps the sub-record and the flag, hides the level group and starts the icon load.
  void Show(std::shared_ptr<const UnlockSubRecord> subRecord, bool tooltipRequested);
  // Started, not awaited; a newer load started before this one ends wins.
  void LoadIcon(std::string key);
  void SetIcon(const Engine::Ref<Engine::Sprite>& sprite);
  // The level text and the two buttons for the entry (the card keeps it).
  void SetUpgradeState(std::shared_ptr<const UnlockEntry> entry);
  bool CanUpgrade(const UnlockEntry& entry) const;
  void OnButtonClicked();
  // SetUpgradeState with the kept entry (the upgrade popup's done callback).
  void Refresh();

  std::optional<Core::DisplayRecord> GetTooltipData() override;
  bool HasTooltipData() override { return tooltipRequested_ && tooltipAllowed_; }

  // The greatest level among the steps, 0 without steps.
  static std::int32_t MaximumLevel(const UnlockSubRecord& subRecord);

  const std::shared_ptr<const UnlockSubRecord>& SubRecord() const { return subRecord_; }
  const std::shared_ptr<const UnlockEntry>& Entry() const { return entry_; }
  std::int32_t IconRequest() const { return iconRequest_; }

  Engine::Ref<Engine::Image> icon_;
  Engine::Ref<Engine::GameObject> levelGroup_;
  Engine::Ref<Engine::Text> levelText_;
  Engine::Ref<Engine::Button> upgradeButton_;
  Engine::Ref<Engine::Button> maximumButton_;
  std::int32_t displayMode_ = 1;
  bool tooltipAllowed_ = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::Task<void> LoadIconAsync(Engine::Ref<UnlockSubRecordCard> card, std::string key,
                                          std::int32_t request);
  std::optional<std::string> SubKey() const;

  bool tooltipRequested_ = false;
  std::shared_ptr<const UnlockSubRecord> subRecord_;
  std::shared_ptr<const UnlockEntry> entry_;
  std::int32_t iconRequest_ = 0;
};

}  // namespace Tarv::UI
