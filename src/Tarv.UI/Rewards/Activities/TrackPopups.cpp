/*
 * Shows a track's level values and sells the next level. Show stores the track and a wallet value
 * as the base of the percentages, reads the player's level from TrackProgress and fills the texts
 * through FillLevelTexts, which both popups share. In the upgrade popup the button opens a
 * confirmation dialog, whose callback runs Upgrade: backend call, local progress, wallet, then
 * either a refill for the following level or closing. The level is read from TrackProgress again
 * after the advance, so that step has to come before the refill.
 */
#include "Tarv.UI/Rewards/Activities/TrackPopups.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Libs/TextUtil.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Kit/Actions/ScreenAction.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/PopupChildren.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "Tarv.UI/Rewards/Activities/TrackPopupTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::UI {
namespace {

namespace Texts = TrackPopupTexts;
using Track = Standins::TrackRecord;

// Keyed by the level being bought.
constexpr std::array<std::int32_t, 10> kCostTable = {5, 10, 25, 50, 100, 200, 300, 450, 600, 800};

// Text references may be empty; such a text is skipped, so a popup can leave out texts it has no
// place for.
void SetText(const Engine::Ref<Engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// The level comes from the stored progress, not from the track record. Without progress there is
// nothing sensible to show, so this throws instead of assuming level 0.
std::int32_t RequireLevel(const Track& track) {
  std::optional<std::int32_t> level = Standins::TrackProgress::Find(track.key);
  if (!level) {
    throw Engine::NullReferenceError(Engine::Format(Texts::kNoTrackProgressLog, track.key));
  }
  return *level;
}

// Without a profile the wallet counts as 0, which is below the lowest cost of 5 and so keeps the
// upgrade button disabled.
std::int64_t WalletD() {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  return state->Profile ? state->WalletValueD() : 0;
}

// Fills one level column; false (texts cleared) when the track has no entry of level n.
bool FillLevelTexts(const Track& track, std::int64_t baseValue, std::int32_t n,
                    const TrackLevelTexts& texts, bool copyLineTexts) {
  // Entries are matched by their level value, not by position, so the list may have gaps or be in
  // any order.
  const auto entry = std::find_if(track.levels.begin(), track.levels.end(),
                                  [n](const Standins::TrackLevelEntry& e) { return e.level == n; });
  if (entry == track.levels.end()) {
    // Clearing matters when a column is refilled, as the former level's values would otherwise
    // remain. The label is the caller's business and is not touched.
    SetText(texts.valueA, {});
    SetText(texts.valueB, {});
    SetText(texts.number, {});
    SetText(texts.description, {});
    return false;
  }
  // The lines are copied because the track is const and their texts are changed for the
  // description: a missing text becomes an empty string when texts are wanted, and every text is
  // removed when they are not.
  std::vector<Standins::TrackEffectLine> records;
  for (const Standins::TrackEffectLine& line : entry->lines) {
    Standins::TrackEffectLine record = line;
    record.text = copyLineTexts ? std::optional<std::string>(line.text.value_or(std::string()))
                                : std::nullopt;
    records.push_back(std::move(record));
  }
  const std::int64_t a = Standins::TrackFormulas::PercentOf(entry->percentA, baseValue);
  const std::int64_t b = Standins::TrackFormulas::PercentOf(entry->percentB, baseValue);
  // With a base of 250 and 15 percent, the integer result is 37 and the text reads "37 (250 x
  // 15%)". A percentage of 0 shows the dash instead of a calculation with zero.
  SetText(texts.valueA, entry->percentA != 0 ? Engine::Format(Texts::kTrackValueFormat, a,
                                                              baseValue, entry->percentA)
                                             : std::string(Texts::kTrackPlaceholder));
  SetText(texts.valueB, entry->percentB != 0 ? Engine::Format(Texts::kTrackValueFormat, b,
                                                              baseValue, entry->percentB)
                                             : std::string(Texts::kTrackPlaceholder));
  // This is the track's own number, the same in both columns, not the level n.
  SetText(texts.number,
          track.number != 0 ? std::to_string(track.number) : std::string(Texts::kTrackPlaceholder));
  // Only value A goes into the description. Markers are replaced last, on the finished text.
  SetText(texts.description,
          Libs::TextUtil::ReplaceMarkers(
              Standins::TrackFormulas::DescribeEffects(track.definition, records, n, a)));
  return true;
}

}  // namespace

// ---- TrackUpgradePopup

std::optional<std::int32_t> TrackUpgradePopup::CostOf(std::int32_t level) {
  // Level 1 reads index 0 and costs 5, level 10 costs 800; levels 0 and 11 have no cost.
  if (level < 1 || level > static_cast<std::int32_t>(kCostTable.size())) return std::nullopt;
  return kCostTable[static_cast<std::size_t>(level - 1)];
}

// Turns a raw name into a title: "gold_rush-BONUS" becomes "Gold Rush-Bonus". Text of nothing but
// white space gives an empty string.
std::string TrackUpgradePopup::FormatName(std::string_view text) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
  std::string replaced(text);
  const std::string_view from = Texts::kTrackNameReplaced;
  // The search goes on behind the inserted text, so the loop would end even if the replacement
  // contained the searched text.
  for (std::size_t at = replaced.find(from); at != std::string::npos;
       at = replaced.find(from, at + Texts::kTrackNameReplacement.size())) {
    replaced.replace(at, from.size(), Texts::kTrackNameReplacement);
  }
  // Lower case, then every word's first letter upper case.
  const std::u32string points =
      Engine::Utf8::ToCodePoints(Engine::Utf8::ToLowerInvariant(replaced));
  // Works on code points rather than bytes, so a letter of several UTF-8 bytes is changed as a
  // whole.
  std::string result;
  bool wordStart = true;
  for (char32_t c : points) {
    const std::string one = Engine::Utf8::Encode(c);
    const bool blank = c == U' ' || c == U'\t' || c == U'-' || c == U'_';
    result += wordStart && !blank ? Engine::Utf8::ToUpperInvariant(one) : one;
    // Stays true through a run of separators, so the first character after them is the one raised.
    wordStart = blank;
  }
  return result;
}

void TrackUpgradePopup::Awake() {
  // OnEnable and Show both use window_, and this is the only place that sets it.
  window_ = PopupChildren::Require<PopupWindow>(*this, PopupNames::kWindow);
  window_->SetKeepActive(true);
  if (upgradeButton_) {
    // Added here and not in OnEnable, where each enabling would add another listener and one press
    // would ask several times.
    upgradeButton_->OnClick().AddListener(
        Engine::Delegate<>::Bind(this, &TrackUpgradePopup::OnUpgradeButton));
  }
}

void TrackUpgradePopup::OnEnable() {
  Engine::Ref<TrackUpgradePopup> self(this);
  // The callback can outlive the popup, so it holds a reference and tests it. Running it twice
  // does no harm, as it only deactivates.
  window_->OnClose().Add([self] {
    if (self) self->GetGameObject()->SetActive(false);
  });
}

void TrackUpgradePopup::Show(std::string trackId, std::shared_ptr<const Track> track,
                             std::function<void()> upgraded) {
  // Checked before any member changes, so a rejected call leaves the previous track in place.
  if (!track) throw Engine::ArgumentNullError("TrackUpgradePopup: no track");
  // Read once per Show; the refill after an upgrade uses the same base.
  baseValue_ = Managers::PlayerStateManager::Instance()->WalletValueE();
  trackId_ = std::move(trackId);
  track_ = std::move(track);
  upgraded_ = std::move(upgraded);
  GetGameObject()->SetActive(true);
  window_->Show();
  const std::int32_t level = RequireLevel(*track_);
  // At level 3 the next column shows level 4, and the cost becomes 50.
  nextLevel_ = level + 1;
  FillHeader();
  FillLevel(level, Current(), Texts::kTrackCurrentLabel);
  FillLevel(nextLevel_, Next(), Texts::kTrackNextLabel);
  UpdateCost(nextLevel_);
}

void TrackUpgradePopup::FillHeader() {
  SetText(titleText_, track_->title);
  SetText(infoText_, track_->info);
  SetText(nameText_, std::string(Texts::kTrackNamePrefix) + FormatName(track_->name) +
                         std::string(Texts::kTrackNameSuffix));
  Standins::TrackPictureLoader::Load(track_->key);
  SetText(walletText_, Engine::Format(Texts::kTrackWalletFormat, WalletD()));
}

void TrackUpgradePopup::FillLevel(std::int32_t n, const TrackLevelTexts& texts,
                                  std::string_view labelPrefix) {
  // The label is written even if the track has no such level; the values below it are then empty.
  // That is normal for the next column at the last level, so the result is ignored.
  SetText(texts.label, std::string(labelPrefix) + std::to_string(n));
  (void)FillLevelTexts(*track_, baseValue_, n, texts, true);
}

void TrackUpgradePopup::UpdateCost(std::int32_t n) {
  if (!upgradeButton_) return;
  // Disabled first, so that only the branch with a known and affordable cost enables it. Level 5
  // costs 100: a wallet of 100 is enough, 99 is not.
  upgradeButton_->SetInteractable(false);
  if (std::optional<std::int32_t> cost = CostOf(n)) {
    cost_ = *cost;
    SetText(costText_, std::string(Texts::kTrackCostPrefix) + std::to_string(cost_) +
                           std::string(Texts::kTrackCostSuffix));
    upgradeButton_->SetInteractable(WalletD() >= cost_);
  } else {
    SetText(costText_, std::string(Texts::kTrackNoFurtherLevel));
  }
}

// Only asks; nothing is paid before the dialog's callback. Without a track or a dialog the press
// does nothing.
void TrackUpgradePopup::OnUpgradeButton() {
  if (!track_) return;
  Engine::Ref<MessageDialog> dialog =
      PopupRegistry::Instance()->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  if (!dialog) return;
  Engine::Ref<TrackUpgradePopup> self(this);
  dialog->ShowWithConfirm(track_->title + std::string(Texts::kTrackDialogTitleSuffix),
                          Engine::Format(Texts::kTrackDialogFormat, cost_, track_->title), [self] {
                            if (self) self->Upgrade();
                          });
}

void TrackUpgradePopup::Upgrade() {
  Engine::Ref<TrackUpgradePopup> self(this);
  // Track, id and cost are copied because another Show could replace the members while the request
  // runs; the call and the payment must concern the same purchase.
  std::shared_ptr<const Track> track = track_;
  const std::string trackId = trackId_;
  const std::int32_t cost = cost_;
  ScreenAction::Run(
      this, ScreenActionOptions().Id("track upgrade").HideInline().FailWithHandle(),
      [trackId, track] { return Http::WidgetApi::PostUpgrade(trackId, track->key); },
      [self, track, cost](ScreenActionScope& scope) -> Engine::Task<void> {
        // Comes first because the level read further down must be the new one.
        co_await Standins::TrackProgress::AdvanceAsync(track->key);
        Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
        state->AddWalletValueD(-cost);
        // The wallet announced it already; the hub's screens count on this second one.
        Core::TypeEventBus::Publish(Managers::WalletValueDChanged{state->WalletValueD()});
        scope.HideOverlay();
        // Progress and wallet are updated before this test, so a purchase is recorded even if the
        // popup has gone; only its display is skipped.
        if (!self) co_return;
        // The callback is optional. When it runs, the new level and the reduced wallet are already
        // in place.
        if (self->upgraded_) self->upgraded_();
        const std::int32_t level = RequireLevel(*track);
        // The highest level value, not the number of entries. With a last level of 8, reaching 7
        // refills the columns for 7 and 8, and reaching 8 closes the popup. A track without
        // entries gives 0 and closes too.
        std::int32_t last = 0;
        for (const Standins::TrackLevelEntry& entry : track->levels)
          last = std::max(last, entry.level);
        // The alert is optional; without it the refill or closing still takes place.
        if (auto alert =
                PopupRegistry::Instance()->GetByName<AlertPopup>(PopupNames::kAlertPopup)) {
          alert->ShowAnimated(std::string(Texts::kTrackUpgradedTitle),
                              Engine::Format(Texts::kTrackUpgradedFormat, track->title, level));
        }
        if (level < last) {
          self->nextLevel_ = level + 1;
          // Title, info and name don't change with the level, so of the header only the wallet
          // text is rewritten.
          SetText(self->walletText_, Engine::Format(Texts::kTrackWalletFormat, WalletD()));
          self->FillLevel(level, self->Current(), Texts::kTrackCurrentLabel);
          self->FillLevel(self->nextLevel_, self->Next(), Texts::kTrackNextLabel);
          self->UpdateCost(self->nextLevel_);
        } else {
          self->GetGameObject()->SetActive(false);
        }
      })
      .Forget();
}

// ---- TrackCompletePopup

void TrackCompletePopup::Awake() {
  window_ = PopupChildren::Require<PopupWindow>(*this, PopupNames::kWindow);
  window_->SetKeepActive(true);
}

void TrackCompletePopup::OnEnable() {
  Engine::Ref<TrackCompletePopup> self(this);
  window_->OnClose().Add([self] {
    if (self) self->GetGameObject()->SetActive(false);
  });
}

// Has no next column, cost or button: it fills one column for the level found in the progress.
void TrackCompletePopup::Show(std::shared_ptr<const Track> track) {
  if (!track) throw Engine::ArgumentNullError("TrackCompletePopup: no track");
  baseValue_ = Managers::PlayerStateManager::Instance()->WalletValueE();
  track_ = std::move(track);
  GetGameObject()->SetActive(true);
  window_->Show();
  const std::int32_t level = RequireLevel(*track_);
  SetText(titleText_, track_->title);
  SetText(infoText_, track_->info);
  SetText(nameText_, std::string(Texts::kTrackNamePrefix) + FormatName(track_->name) +
                         std::string(Texts::kTrackNameSuffix));
  Standins::TrackPictureLoader::Load(track_->key);
  // The empty first member is the label, which FillLevelTexts never writes.
  const TrackLevelTexts texts{{}, valueAText_, valueBText_, numberText_, descriptionText_};
  // Unlike the upgrade popup's next column, the reached level must exist in the track, so a
  // missing entry is an error here. The texts are already cleared when it is thrown.
  if (!FillLevelTexts(*track_, baseValue_, level, texts, false)) {
    throw Engine::NullReferenceError(Engine::Format(Texts::kNoTrackLevelLog, track_->key, level));
  }
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::TrackUpgradePopup)
ENGINE_DEFINE_FIELDS(Tarv::UI::TrackCompletePopup)
