/*
 * Fills a character sheet from another player's record while computing the derived stats from the
 * signed-in player's state. OpenAsync wraps ShowAsync in a screen action; ShowAsync loads the
 * three effect sources, writes the sheet, dresses the figure and finally loads the items. The stat
 * refreshers share sources_ and extraEffects_, so both must be filled before a refresher gives a
 * full result. After an await that is followed by more work on the panel, the code checks that the
 * panel still exists. Item and slot icon loading goes through the replaceable functions in
 * PlayerDetailContent.
 */
#include "Tarv.UI/Character/Sheet/PlayerDetailPanel.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.DataGame/Battle/SkillSetBuilder.h"
#include "Tarv.DataGame/Battle/StatFormulas.h"
#include "Tarv.DataGame/Figures/AppearanceLoader.h"
#include "Tarv.Managers/AccountManager.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Character/Sheet/CharacterSheetScreen.h"
#include "Tarv.UI/Character/Sheet/PlayerDetailTexts.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Debug.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SaturatingMath.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::DataScreens {

namespace DetailTexts = PlayerDetailTexts;
using DetailFormulas = DataGame::StatFormulas;

namespace {

// Returns a plain reference after the check, so the helpers and stat methods below need no null
// test of their own for the player state.
Managers::PlayerStateManager& DetailState() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  if (!state) throw Engine::NullReferenceError("PlayerDetailPanel: no player state");
  return *state;
}

const Managers::PlayerProfile& DetailProfile() {
  Managers::PlayerStateManager& state = DetailState();
  if (!state.Profile) throw Engine::NullReferenceError("PlayerDetailPanel: no profile");
  return *state.Profile;
}

// Slots 1 to 5 of the signed-in player's attribute record (A to E); none held reads 0.
std::int32_t OwnAttribute(int slot) {
  // Slots count from 1 while the record's fields count from 0: slot 4 reads Attribute3. A slot
  // outside 1 to 4 reads Attribute4.
  const std::shared_ptr<Managers::AttributeRecord>& record = DetailState().Attributes;
  if (!record) return 0;
  switch (slot) {
    case 1: return record->Attribute0;
    case 2: return record->Attribute1;
    case 3: return record->Attribute2;
    case 4: return record->Attribute3;
    default: return record->Attribute4;
  }
}

// No account manager counts as not having the status, which keeps the add marker off the third
// badge in ShowAsync.
bool DetailStatusA() {
  Engine::Ref<Managers::AccountManager> account = Managers::AccountManager::Instance();
  return account && account->HasStatusA();
}

// The id is taken by value because the coroutine may outlive the caller's string. A null
// definition is not an error here; LoadItemsAsync logs and skips it.
Engine::Task<Engine::Ref<Data::DataDefinition>> LoadItemFromContent(std::string id) {
  Engine::Task<Engine::Ref<Services::ContentGetters::OtherDefinition>> load =
      Services::ContentGetters::GetSkillDefinitionAsync(std::move(id));
  Engine::Ref<Services::ContentGetters::OtherDefinition> loaded = co_await std::move(load);
  co_return loaded.As<Data::DataDefinition>();
}

Engine::Task<Engine::Ref<Engine::Sprite>> LoadSlotIconFromContent(std::int32_t iconId) {
  return Services::ContentGetters::GetSpriteSetHAsync(std::to_string(iconId));
}

}  // namespace

PlayerDetailContent PlayerDetailContent::Defaults() {
  return PlayerDetailContent{&LoadItemFromContent, &LoadSlotIconFromContent};
}

// Built on first use and returned by mutable reference, so assigning through it replaces the
// loaders for the panel and the detail screen alike.
PlayerDetailContent& PlayerDetailContent::Current() {
  static PlayerDetailContent content = Defaults();
  return content;
}

// The only place that sets sheet_; until it has run, ShowAsync throws and the refreshers have
// nothing to write to.
void PlayerDetailPanel::Awake() { sheet_ = GetGameObject()->GetComponent<CharacterSheetView>(); }

// The record is copied into the callback because the run can go on after this call returns and the
// caller's reference may be gone by then. The panel is activated before ShowAsync starts, and the
// pop-in is skipped if the panel has gone or has no popInRoot_.
void PlayerDetailPanel::OpenAsync(const Dto::PlayerDetailRecord& record) {
  Engine::Ref<PlayerDetailPanel> self(this);
  ScreenAction::Run(
      this, ScreenActionOptions().Id(std::string(DetailTexts::kOpenActionId)).FailUnhandled(),
      [self, record]() -> Engine::Task<void> {
        if (!self) return Engine::CompletedTask();
        self->GetGameObject()->SetActive(true);
        return self->ShowAsync(record);
      },
      [self] {
        if (self && self->popInRoot_) PopIn(self->popInRoot_);
      })
      .Forget();
}

// Takes the record by value so that it stays alive in the coroutine across the awaits.
Engine::Task<void> PlayerDetailPanel::ShowAsync(Dto::PlayerDetailRecord record) {
  Engine::Ref<PlayerDetailPanel> self(this);
  if (!sheet_) throw Engine::NullReferenceError("PlayerDetailPanel: no sheet view");
  // The stats are the signed-in player's, so they take the player's own loadout sources.
  {
    Engine::Task<std::array<Source, 3>> sources = CharacterSheetScreen::Sources()();
    // Loaded into a local first, so sources_ is touched only once the panel is known to exist
    // still.
    std::array<Source, 3> loaded = co_await std::move(sources);
    if (!self) co_return;
    sources_ = std::move(loaded);
  }
  // Must be set before the refreshers below, which pass its address to the formulas.
  extraEffects_ = DataGame::SkillSetBuilder::CollectPassiveEffects(nullptr);
  const Dto::PlayerDetailAppearance941 look = record.appearance.value_or(Dto::PlayerDetailAppearance941{});

  // This is the record's level, while the stats use Level() from the profile: a level 12 player
  // looking at a level 40 record sees 40 beside stats worked out for level 12.
  sheet_->SetLevel(record.level);
  sheet_->SetName(record.name.value_or(std::string()));
  sheet_->SetNameColour(look.colourName.value_or(std::string()));
  sheet_->SetFrame(record.frameIndex);
  sheet_->SetFlag(record.flag);
  RefreshStat5();
  RefreshStat2();
  ShowProgress();
  RefreshStat1();
  RefreshStat3();
  RefreshStat4();
  RefreshStat6();
  const Dto::PlayerDetailAttributes941 values = record.attributes.value_or(Dto::PlayerDetailAttributes941{});
  const std::array<std::int32_t, 5> shown = {values.a, values.b, values.c, values.d, values.e};
  // The rows show the record's attributes; the stat refreshers read the signed-in player's through
  // Attribute instead.
  for (int row = 0; row < 5; ++row) Row(row).SetValueQuiet(shown[static_cast<std::size_t>(row)]);
  sheet_->SetBadges(record.badgeKey1, record.badgeKey2, record.badgeKey3, DetailStatusA());

  {
    Engine::Task<void> dressing = DataGame::AppearanceLoader::ApplyAsync(
        appearance_, record.partId.value_or(std::string()), look.partIdB, look.partIdC,
        look.partIdD, look.firstText, look.secondText, std::nullopt);
    co_await std::move(dressing);
    // The figure may finish loading after the panel has gone, and LoadItemsAsync must not be
    // called on it then.
    if (!self) co_return;
  }
  Engine::Task<void> items = LoadItemsAsync(look.itemIds.value_or(std::vector<std::string>{}));
  co_await std::move(items);
}

// Starts one load per id before waiting, so the loads can overlap. A repeated id is loaded again
// and takes an icon of its own.
Engine::Task<void> PlayerDetailPanel::LoadItemsAsync(std::vector<std::string> ids) {
  Engine::Ref<PlayerDetailPanel> self(this);
  std::vector<Engine::Task<Engine::Ref<Data::DataDefinition>>> loads;
  loads.reserve(ids.size());
  for (const std::string& id : ids) loads.push_back(PlayerDetailContent::Current().LoadItem(id));
  std::vector<Engine::Ref<Data::DataDefinition>> loaded = co_await Engine::WhenAll(std::move(loads));
  if (!self) co_return;
  std::vector<Engine::Ref<Data::DataDefinition>> present;
  // Results line up with ids by index, which lets the warning name the id that failed. Skipped
  // items leave no gap: if the second of three is missing, the first and third go to icons 0 and
  // 1.
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    if (loaded[i]) {
      present.push_back(loaded[i]);
    } else {
      Engine::Debug::LogWarning(std::string(DetailTexts::kMissingItem) + ids[i], this);
    }
  }
  // Only as many items as there are icons are shown; an icon past the last item keeps its look.
  const std::size_t shown = std::min(present.size(), itemIcons_.size());
  for (std::size_t i = 0; i < shown; ++i) {
    // An unset icon still uses up its position, so the item at that index is not moved to the next
    // icon.
    if (itemIcons_[i]) itemIcons_[i]->Set(present[i]);
  }
}

void PlayerDetailPanel::Close() { GetGameObject()->SetActive(false); }

StatCounter& PlayerDetailPanel::Row(int index) const {
  const std::array<const Engine::Ref<StatCounter>*, 5> rows = {&rowA_, &rowB_, &rowC_, &rowD_, &rowE_};
  // An index out of range is clamped rather than refused: -1 gives row A and 7 gives row E.
  const Engine::Ref<StatCounter>& row = *rows[static_cast<std::size_t>(std::clamp(index, 0, 4))];
  if (!row) throw Engine::NullReferenceError("PlayerDetailPanel: an attribute row is missing");
  return *row;
}

// ---- the signed-in player's stats

std::int32_t PlayerDetailPanel::Level() const { return Engine::ClampToInt32(DetailProfile().WalletE); }
std::int32_t PlayerDetailPanel::Attribute(int slot) const { return OwnAttribute(slot); }

// The refreshers differ in the attribute they use: stats 1 and 4 take slot 1, stats 2 and 6 slot
// 4, stat 3 slot 3 and stat 5 slot 5. Stat 6 is the one that takes no level.
void PlayerDetailPanel::RefreshStat1() {
  sheet_->SetStat1(DetailFormulas::Stat1(Level(), Attribute(1), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void PlayerDetailPanel::RefreshStat2() {
  sheet_->SetStat2(DetailFormulas::Stat2(Level(), Attribute(4), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void PlayerDetailPanel::RefreshStat3() {
  sheet_->SetStat3(DetailFormulas::Stat3(Level(), Attribute(3), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void PlayerDetailPanel::RefreshStat4() {
  sheet_->SetStat4(DetailFormulas::Stat4(Level(), Attribute(1), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void PlayerDetailPanel::RefreshStat5() {
  sheet_->SetStat5(DetailFormulas::Stat5(Level(), Attribute(5), sources_[0], sources_[1], sources_[2], &extraEffects_));
}
void PlayerDetailPanel::RefreshStat6() {
  sheet_->SetStat6(DetailFormulas::Stat6(Attribute(4), sources_[0], sources_[1], sources_[2], &extraEffects_));
}

// Reads the profile anew on each call and throws if there is none.
void PlayerDetailPanel::ShowProgress() {
  const Managers::PlayerProfile& profile = DetailProfile();
  sheet_->SetExperience(profile.WalletA, profile.ValueI);
}

}  // namespace Tarv::UI::DataScreens

ENGINE_STATIC_RESET("Tarv::UI::DataScreens::PlayerDetailContent", {
  Tarv::UI::DataScreens::PlayerDetailContent::Current() =
      Tarv::UI::DataScreens::PlayerDetailContent::Defaults();
})

ENGINE_DEFINE_FIELDS(Tarv::UI::DataScreens::PlayerDetailPanel)
