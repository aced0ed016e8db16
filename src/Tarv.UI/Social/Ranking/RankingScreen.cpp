/*
 * Drives a two-tab ranking screen from tab selection to drawn rows, with a season countdown and a
 * reward tier popup beside it. Open forgets the remembered key and selects the first tab; the
 * group's selection event reaches OnTabSelected, which switches panels and starts a request, and
 * the answer passes through FillTabA or FillTabB into rows. That path depends on the subscription
 * OnEnable makes and OnDisable drops. currentKey_ decides whether a selection loads anything and
 * which tab Reload fetches. Answers and definition lookups arrive later, so the code waiting for
 * them holds a Ref and tests it before touching the object.
 */
#include "Tarv.UI/Social/Ranking/RankingScreen.h"

#include <algorithm>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/TimeFormat.h"
#include "Tarv.Core/Content/AssetMemoryJanitor.h"
#include "Tarv.Core/Content/KeyedImageLoader.h"
#include "Tarv.Http/Endpoints/PooledListApiA.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Core/SharedIcons.h"
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Kit/Lists/ListSteps.h"
#include "Tarv.UI/Kit/Widgets/PooledRows.h"
#include "Tarv.UI/Social/Ranking/RankingTexts.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Object.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

namespace {
namespace Keys = Config::KeyTexts;
namespace Texts = RankingTexts;

// Unused assets are let go when the screen closes, at most once every 20 seconds.
constexpr float kUnloadIntervalSeconds = 20.0f;

// Deferred: the rows still count until the end of the frame.
void DestroyChildren(const Engine::Ref<Engine::GameObject>& container) {
  if (!container) return;
  const Engine::Ref<Engine::Transform> transform = container->GetTransform();
  // Counting upwards works only because Destroy is deferred and ChildCount stays the same during
  // the loop. With immediate removal, deleting child 0 of 4 would move the others down and index 1
  // would skip one.
  for (std::int32_t i = 0; i < transform->ChildCount(); ++i) {
    Engine::Object::Destroy(transform->GetChild(i)->GetGameObject());
  }
}

}  // namespace

// A missing name or image key becomes an empty string, and SeasonRankingRowView::Set answers an
// empty image key with the default sprite.
RankingRowData RankingRowData::From(const Dto::PooledListRecord994Entry& entry) {
  return RankingRowData{entry.Rank, entry.Name.value_or(std::string()), entry.Score,
                        entry.ImageKey.value_or(std::string())};
}

// ---- reward tiers

std::string RewardTierRow::FormatRange(const RankingRewardTier* tier) {
  if (tier == nullptr) return {};
  // Ranks 1 to 1 give "1", 11 with an upper of 0 gives "11", and both 4 to 10 and 10 to 4 give "4
  // - 10".
  if (tier->upper < 1 || tier->lower == tier->upper) return std::to_string(tier->lower);
  return Engine::Format(Texts::kRankingRangeFormat, std::min(tier->lower, tier->upper),
                        std::max(tier->lower, tier->upper));
}

// The tier is taken by value because the coroutine can suspend in the middle of its rewards, and
// the caller's vector need not live that long. Lookups are awaited one at a time, so the cells
// keep the order of the tier's reward list.
Engine::Task<void> RewardTierRow::SetupAsync(RankingRewardTier tier) {
  Engine::Ref<RewardTierRow> self(this);
  DestroyChildren(content_);
  if (rangeLabel_) rangeLabel_->SetText(FormatRange(&tier));
  if (!content_ || !cellPrefab_) co_return;
  for (const RankingTierReward& reward : tier.rewards) {
    // An earlier pass may have suspended in a lookup, and the row can be destroyed meanwhile, so
    // the row and its container are tested again before each new cell.
    if (!self || !self->content_) co_return;
    Engine::Ref<Engine::GameObject> made =
        Engine::Object::Instantiate(self->cellPrefab_, self->content_->GetTransform(), false);
    Engine::Ref<RewardCellView> cell = made ? made->GetComponent<RewardCellView>() : Engine::Ref<RewardCellView>();
    if (!cell) continue;
    // These two kinds are drawn from shared icons, so they need no definition and the loop goes on
    // without suspending.
    if (reward.kind == Keys::kGrantBalance || reward.kind == Keys::kGrantWalletB) {
      const std::size_t slot = reward.kind == Keys::kGrantBalance ? Core::SharedIcons::kGrantKindAIcon
                                                                  : Core::SharedIcons::kGrantKindBIcon;
      cell->ShowByKind(reward.kind, Core::SharedIcons::Get(slot), {}, reward.amount, {}, std::nullopt);
      continue;
    }
    Engine::Task<Services::ContentGetters::Item> lookup =
        Services::ContentGetters::GetItemAsync(reward.kind, reward.id);
    const Services::ContentGetters::Item item = co_await std::move(lookup);
    // The cell was created before the wait and may have been destroyed during it, for instance by
    // ShowTiers clearing the popup's rows. The remaining rewards are then dropped too.
    if (!cell) co_return;
    // A reward without a definition cannot be drawn: it is left out rather than shown blank.
    if (!item || !item->IsAlive()) {
      Engine::Debug::LogErrorFormat(Texts::kRankingTierNoDefinitionLog, reward.kind, reward.id);
      // The cell already sits in the container at this point, so leaving the reward out means
      // removing it again.
      Engine::Object::Destroy(cell->GetGameObject());
      continue;
    }
    cell->Show(Engine::Ref<Data::DataDefinition>(item.get()), reward.kind, reward.amount);
  }
}

// Rebuilds the list from nothing on each call. The old rows are only marked for destruction, so
// the new ones are added while the old still exist.
void RewardTierPopup::ShowTiers(const std::vector<RankingRewardTier>& tiers) {
  DestroyChildren(content_);
  if (content_ && rowPrefab_) {
    std::size_t index = 0;
    for (const RankingRewardTier& tier : tiers) {
      Engine::Ref<Engine::GameObject> made =
          Engine::Object::Instantiate(rowPrefab_, content_->GetTransform(), false);
      if (!made) continue;
      // The index moves on only for rows that were really created, so the names run Tier0, Tier1
      // and so on without gaps.
      made->SetName(Engine::Format(Texts::kRankingTierRowNameFormat, static_cast<std::int64_t>(index++)));
      // Row setup is not awaited: the popup is shown below without waiting for item definitions,
      // and cells that need one are completed as it arrives.
      if (Engine::Ref<RewardTierRow> row = made->GetComponent<RewardTierRow>()) row->SetupAsync(tier).Forget();
    }
  }
  if (showHide_) {
    showHide_->Show();
  } else {
    GetGameObject()->SetActive(true);
  }
}

void RewardTierPopup::Close() {
  if (showHide_) showHide_->Hide();
}

// ---- rows

void SeasonRankingRowView::Set(const RankingRowData& data) {
  if (rankText_) rankText_->SetText(std::to_string(data.rank));
  if (nameText_) nameText_->SetText(data.name);
  if (scoreText_) scoreText_->SetText(std::to_string(data.score));
  if (!image_) return;
  if (data.imageKey.empty()) {
    image_->SetSprite(defaultSprite_);
    return;
  }
  Core::KeyedImageLoader::Load(data.imageKey, image_).Forget();
}

void RankingRowCell::Set(const RankingRowData& data) {
  // The view may be left unset in the prefab; it is then looked up on the same object at first use
  // and kept.
  if (!view_) view_ = GetComponent<SeasonRankingRowView>();
  if (view_) view_->Set(data);
}

// ---- panels

void RankingPanels::ShowTab(const std::string& key) {
  // Each panel is compared with the key separately, so a key that matches neither tab hides both.
  ListSteps::SetActive(tabAPanel_, key == Keys::kRankingTabA);
  ListSteps::SetActive(tabBPanel_, key == Keys::kRankingTabB);
}

void RankingPanels::ClearListA() { DestroyChildren(containerA_); }

void RankingPanels::ClearListB() { DestroyChildren(containerB_); }

void RankingPanels::SetRewardsOnClick(std::function<void()> action) {
  if (!rewardsButton_) return;
  // The screen sets this action on every Open. Without clearing first, a third opening would leave
  // three listeners and one click would run the action three times. Listeners added by other code
  // are removed as well.
  rewardsButton_->OnClick().RemoveAllListeners();
  rewardsButton_->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

void RankingPanels::SetCountdownText(const std::string& text) {
  if (countdownText_) countdownText_->SetText(text);
}

// ---- season countdown

void RankingSeasonCountdown::CountTo(const Engine::DateTime& seasonEndUtc) {
  // The end time is armed before the tick restarts, because TickText and TickEnded both calculate
  // from EndTime().
  Arm(seasonEndUtc);
  RestartTick();
}

void RankingSeasonCountdown::Stop() { StopTick(); }

std::string RankingSeasonCountdown::TickText() const {
  return Config::TimeFormat::FormatDhms(EndTime() - Engine::Clock::UtcNow());
}

// Decides from the clock and ignores the text passed in. Half a second left still counts as
// running; exactly zero counts as ended.
bool RankingSeasonCountdown::TickEnded(std::string_view) const {
  return (EndTime() - Engine::Clock::UtcNow()).TotalSeconds() <= 0.0;
}

void RankingSeasonCountdown::WriteValue(std::string_view text) {
  if (panels_) panels_->SetCountdownText(std::string(text));
}

// ---- screen

// Bound at Awake and again on first use: the hub places the screen from a hidden document, so
// it is opened before it has ever woken.
void RankingScreen::BindParts() {
  // Only empty references are filled, so calling this again from Awake, OnEnable, Open and Close
  // costs little and never replaces a part already bound.
  if (!showHide_) showHide_ = GetComponent<AnimatedShowHide>();
  if (!panels_) panels_ = GetComponent<RankingPanels>();
}

void RankingScreen::Awake() { BindParts(); }

void RankingScreen::OnEnable() {
  BindParts();
  // The flag keeps one subscription at a time; a second one would deliver each selection twice.
  // OnDisable clears it, so the next enable subscribes again with a new token.
  if (!tabs_ || tabSubscribed_) return;
  Engine::Ref<RankingScreen> self(this);
  tabToken_ = tabs_->SelectionChanged.Add([self](const std::string& key) {
    if (self) self->OnTabSelected(key);
  });
  tabSubscribed_ = true;
}

void RankingScreen::OnDisable() {
  if (tabs_ && tabSubscribed_) tabs_->SelectionChanged.Remove(tabToken_);
  tabSubscribed_ = false;
  StopCountdown();
  if (panels_) {
    panels_->ClearListA();
    panels_->ClearListB();
  }
  Core::AssetMemoryJanitor::UnloadUnusedIfDue(kUnloadIntervalSeconds);
}

void RankingScreen::Open() {
  BindParts();
  Engine::Ref<RankingScreen> self(this);
  if (showHide_) showHide_->Show();
  // OnDisable destroys the rows but leaves the key. If it still named the first tab here,
  // OnTabSelected would return early and the reopened screen would stay empty.
  currentKey_.reset();
  // The toggles register with their group as it starts, and the panel is still hidden while its
  // pop-in waits a frame: a screen opened in the frame it woke collects them here, hidden too.
  if (tabs_) {
    for (const Engine::Ref<KeyedToggles::KeyedToggleButton>& toggle :
         tabs_->GetComponentsInChildren<KeyedToggles::KeyedToggleButton>(true)) {
      tabs_->Register(toggle.Get());
    }
    tabs_->SelectByKey(std::string(Keys::kRankingTabA));
  }
  if (panels_) {
    panels_->SetRewardsOnClick([self] {
      if (self) self->ShowRewardTiers();
    });
  }
}

void RankingScreen::Close() {
  BindParts();
  if (showHide_) showHide_->Hide();
}

void RankingScreen::OnTabSelected(const std::string& key) {
  if (currentKey_ && *currentKey_ == key) return;
  if (panels_) panels_->ShowTab(key);
  // The key is stored before the request starts, so a repeated event for the same tab is ignored
  // even while the answer is pending. Going from A to B and back to A does load A again.
  currentKey_ = key;
  // The countdown belongs to the season tab alone, so leaving that tab stops it.
  if (key != Keys::kRankingTabB) StopCountdown();
  if (key == Keys::kRankingTabA) {
    LoadTabA();
  } else {
    LoadTabB();
  }
}

// Calls the load directly and so passes by the same-key check in OnTabSelected, which would
// otherwise refuse to fetch the current tab again.
void RankingScreen::Reload() {
  if (currentKey_ && *currentKey_ == Keys::kRankingTabA) {
    LoadTabA();
  } else {
    LoadTabB();
  }
}

// Returns at once; the answer fills the first tab's own container whichever tab is showing by
// then, and is dropped if the screen is gone.
void RankingScreen::LoadTabA() {
  Engine::Ref<RankingScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRankingLoadAction)).FailWithReport(),
      [] { return Http::PooledListApiA::Get994(); },
      [self](std::shared_ptr<Dto::PooledListRecord994> answer) {
        if (self) self->FillTabA(answer);
      })
      .Forget();
}

void RankingScreen::LoadTabB() {
  Engine::Ref<RankingScreen> self(this);
  ScreenAction::Run(
      self, ScreenActionOptions().Id(std::string(Texts::kRankingLoadAction)).FailWithReport(),
      [] { return Http::PooledListApiA::Get995(); },
      [self](std::shared_ptr<Dto::PooledListRecord995> answer) {
        if (self) self->FillTabB(answer);
      })
      .Forget();
}

void RankingScreen::FillRows(const Engine::Ref<Engine::GameObject>& container,
                             const std::optional<std::vector<Dto::PooledListRecord994Entry>>& entries) {
  // A static empty list lets the choice below bind to a reference without copying the entries. A
  // missing list is treated as one with no rows.
  static const std::vector<Dto::PooledListRecord994Entry> kNone;
  RebuildChildren<RankingRowCell>(
      container ? container->GetTransform() : nullptr, rowPrefab_, entries ? *entries : kNone,
      [](RankingRowCell& row, const Dto::PooledListRecord994Entry& entry, std::size_t) {
        row.Set(RankingRowData::From(entry));
      },
      std::string(Texts::kRankingRowNameFormat));
}

void RankingScreen::SetOwnRow(const Engine::Ref<RankingRowCell>& row,
                              const std::optional<Dto::PooledListRecord994Entry>& own) {
  if (!row) return;
  // Without an own entry the row is hidden, so the previous answer's figures do not stay on
  // screen.
  row->GetGameObject()->SetActive(own.has_value());
  if (own) row->Set(MakeOwnRow(*own));
}

void RankingScreen::FillTabA(const std::shared_ptr<Dto::PooledListRecord994>& answer) {
  // A missing answer and an answer without a ranking both give a null block, which leads to an
  // empty list and a hidden own row.
  const Dto::PooledListRecord994Block* block = answer && answer->Ranking ? &*answer->Ranking : nullptr;
  FillRows(panels_ ? panels_->ContainerA() : nullptr, block ? block->Entries : std::nullopt);
  SetOwnRow(ownRowA_, block ? block->Own : std::nullopt);
}

void RankingScreen::FillTabB(const std::shared_ptr<Dto::PooledListRecord995>& answer) {
  const Dto::PooledListRecord995Block* block = answer && answer->Ranking ? &*answer->Ranking : nullptr;
  FillRows(panels_ ? panels_->ContainerB() : nullptr, block ? block->Entries : std::nullopt);
  SetOwnRow(ownRowB_, block ? block->Own : std::nullopt);
  const std::optional<Engine::DateTime> end =
      block && block->Season ? SeasonEndUtc(block->Season->End) : std::nullopt;
  // Without a season the countdown stops and its text keeps its last value.
  StopCountdown();
  if (end && countdown_) countdown_->CountTo(*end);
}

// Only the name is replaced; rank, score and image key stay as the answer gave them.
RankingRowData RankingScreen::MakeOwnRow(const Dto::PooledListRecord994Entry& own) {
  RankingRowData row = RankingRowData::From(own);
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::TryGetInstance();
  if (state && state->Profile && state->Profile->TextA && !state->Profile->TextA->empty()) {
    row.name = *state->Profile->TextA;
  }
  return row;
}

std::optional<Engine::DateTime> RankingScreen::SeasonEndUtc(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  // RoundtripKind keeps the zone mark found in the text. A time of 12:00 marked as UTC stays
  // 12:00, while an unmarked 12:00 on a device two hours ahead of UTC becomes 10:00.
  std::optional<Engine::DateTime> parsed = Engine::DateTime::TryParse(*text, Engine::DateTimeStyles::RoundtripKind);
  if (!parsed) return std::nullopt;
  if (parsed->Kind() == Engine::DateTimeKind::Utc) return parsed;
  return parsed->ToUniversalTime();
}

void RankingScreen::ShowRewardTiers() {
  Engine::Ref<PopupRegistry> registry = PopupRegistry::Instance();
  Engine::Ref<RewardTierPopup> popup =
      registry ? registry->GetByName<RewardTierPopup>(PopupNames::kRewardTierPopup) : Engine::Ref<RewardTierPopup>();
  if (!popup) return;  // the registry logged the missing entry
  // Reference and sorting layer are set first, because ShowTiers is the call that makes the popup
  // visible.
  popup->SetReference(GetTransform());
  popup->UseSortingLayerA();
  popup->ShowTiers(rewardTiers_);
}

std::vector<RankingRewardTier> RankingScreen::DefaultRewardTiers() {
  std::vector<RankingRewardTier> tiers;
  for (const RankingTexts::RankingTierRow& row : Texts::kRankingDefaultTiers) {
    // The table row {4, 10, 100, 10} becomes ranks 4 to 10 with 100 of the balance kind and 10 of
    // the wallet-B kind. The ids stay empty because SetupAsync never looks these two kinds up.
    tiers.push_back(RankingRewardTier{row.lower, row.upper,
                                      {RankingTierReward{std::string(Keys::kGrantBalance), row.balance, {}},
                                       RankingTierReward{std::string(Keys::kGrantWalletB), row.walletB, {}}}});
  }
  return tiers;
}

void RankingScreen::StopCountdown() {
  if (countdown_) countdown_->Stop();
}

}  // namespace Tarv::UI

// Each component that declares ENGINE_FIELDS in the header has its matching definition here.
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardTierRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::RewardTierPopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::SeasonRankingRowView)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingRowCell)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingPanels)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingSeasonCountdown)
ENGINE_DEFINE_FIELDS(Tarv::UI::RankingScreen)
