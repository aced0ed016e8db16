/*
 * Draws the lobby from a state record and turns clicks into events, deciding nothing about play
 * itself. Awake wires the buttons, items and reward cells once and notes where the track items
 * rest; OnDestroy takes the item and cell handlers off again. Refresh writes the plain fields and
 * hands the entries to SetTrack, which picks the window's start. ApplyTrack then binds the items,
 * the fill and the arrows from the stored track, progress and first index, and Scroll moves that
 * index and reuses the same path.
 */
#include "Tarv.UI/Battle/Modes/ModeLobbyView.h"

#include <algorithm>
#include <optional>
#include <string>

#include "Tarv.UI/Battle/Modes/ModeLobbyTexts.h"
#include "engine/anim/Tweens.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Tarv::UI {

namespace {

// Skips a button that is not assigned, so a layout may leave any of them out.
void Listen(const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
  if (button) button->OnClick().AddListener(Engine::Delegate<>(std::move(action)));
}

Engine::Ref<Engine::RectTransform> RectOf(const Engine::Ref<TrackEntryView>& item) {
  return item ? item->GetGameObject()->GetComponent<Engine::RectTransform>()
              : Engine::Ref<Engine::RectTransform>();
}

// The cell's entry: a copy of the lobby's record, none for no record.
std::optional<GrantEntry> EntryOf(const std::shared_ptr<GrantEntry>& record) {
  return record ? std::optional<GrantEntry>(*record) : std::nullopt;
}

}  // namespace

// ---- PipRow

void PipRow::SetCount(std::int32_t count, std::int32_t max) {
  // Walks the pips, not the entries: with 5 pips, a max of 8 still shows 5. The two tests are
  // independent, so count 5 with max 3 gives three filled pips.
  for (std::size_t i = 0; i < pips_.size(); ++i) {
    const Engine::Ref<Engine::Image>& pip = pips_[i];
    if (!pip) continue;
    const auto at = static_cast<std::int32_t>(i);
    pip->GetGameObject()->SetActive(at < max);
    pip->SetSprite(at < count ? filledSprite_ : emptySprite_);
  }
}

// ---- TrackEntryView

void TrackEntryView::Bind(std::shared_ptr<TrackEntry> entry, std::int32_t progress) {
  // Stored before the null check, so a hidden item also drops its old entry and OnClaim has
  // nothing to raise.
  entry_ = std::move(entry);
  if (!entry_) {
    GetGameObject()->SetActive(false);
    return;
  }
  GetGameObject()->SetActive(true);
  ModeLobbyView::SetNumber(thresholdText_, entry_->threshold);
  if (rewardButton_) {
    RewardCellButton::FillPooledAsync(rewardButton_, EntryOf(entry_->reward)).Forget();
  }
  // Reaching the threshold exactly unlocks: progress 50 against threshold 50 is claimable until
  // claimed. The claimed mark follows the flag alone, whatever the progress.
  const bool locked = progress < entry_->threshold;
  const bool claimable = !locked && !entry_->claimed;
  if (lockedMark_) lockedMark_->SetActive(locked);
  if (claimedMark_) claimedMark_->SetActive(entry_->claimed);
  if (claimableMark_) claimableMark_->SetActive(claimable);
  if (claimButton_) claimButton_->GetGameObject()->SetActive(claimable);
  if (canvasGroup_) canvasGroup_->SetAlpha(locked ? kLockedAlpha : 1.0f);
}

void TrackEntryView::OnEnable() {
  if (claimButton_) {
    // Paired with OnDisable, which binds the same object and method to remove it; without that,
    // each hide and show would add another claim per click.
    claimButton_->OnClick().AddListener(Engine::Delegate<>::Bind(this, &TrackEntryView::OnClaim));
  }
}

void TrackEntryView::OnDisable() {
  if (claimButton_) {
    claimButton_->OnClick().RemoveListener(
        Engine::Delegate<>::Bind(this, &TrackEntryView::OnClaim));
  }
}

void TrackEntryView::OnClaim() {
  if (entry_) Clicked.Invoke(entry_);
}

// ---- ModeLobbyView

void ModeLobbyView::Awake() {
  const Engine::Ref<ModeLobbyView> self(this);
  Listen(prevButton_, [self] {
    if (self) self->Scroll(-1);
  });
  Listen(nextButton_, [self] {
    if (self) self->Scroll(1);
  });
  // One slot per track item, with a zero vector where there is no rect, because Scroll looks
  // positions up by item index.
  restPositions_.clear();
  for (const Engine::Ref<TrackEntryView>& item : trackItems_) {
    const Engine::Ref<Engine::RectTransform> rect = RectOf(item);
    restPositions_.push_back(rect ? rect->AnchoredPosition() : Engine::Vector2());
  }
  // Builds a handler from a pointer to the event member, so one lambda serves all six plain
  // buttons.
  auto raise = [self](Engine::Event<> ModeLobbyView::*event) {
    return [self, event] {
      if (self) ((*self).*event).Invoke();
    };
  };
  Listen(playButton_, raise(&ModeLobbyView::PlayRequested));
  Listen(sidePanelButton_, raise(&ModeLobbyView::SidePanelRequested));
  Listen(secondSceneButton_, raise(&ModeLobbyView::SecondSceneRequested));
  Listen(exitButton_, raise(&ModeLobbyView::ExitRequested));
  Listen(linkButton_, raise(&ModeLobbyView::LinkRequested));
  Listen(refillButton_, raise(&ModeLobbyView::RefillRequested));

  auto forwardReward = [self](RewardCellButton::Payload definition) {
    if (self) self->RewardClicked.Invoke(std::move(definition));
  };
  for (const Engine::Ref<TrackEntryView>& item : trackItems_) {
    if (!item) continue;
    entryTokens_.push_back(item->Clicked.Add([self](std::shared_ptr<TrackEntry> entry) {
      if (self) self->EntryClicked.Invoke(std::move(entry));
    }));
    // A missing reward button still gets an empty token, which keeps this list in step with
    // entryTokens_; null items add to neither.
    itemRewardTokens_.push_back(item->rewardButton_ ? item->rewardButton_->AddClicked(forwardReward)
                                                    : Engine::EventToken());
  }
  for (const Engine::Ref<RewardCellButton>& button : rewardButtons_) {
    rewardTokens_.push_back(button ? button->AddClicked(forwardReward) : Engine::EventToken());
  }
}

void ModeLobbyView::OnDestroy() {
  // Counts only non-null items, as Awake did when it stored the tokens, so k and not the item's
  // position finds the matching token.
  std::size_t k = 0;
  for (const Engine::Ref<TrackEntryView>& item : trackItems_) {
    if (!item) continue;
    if (const Engine::Ref<Engine::RectTransform> rect = RectOf(item)) {
      // Stops a slide that is still running before its target goes away.
      Engine::Tweens::Kill(Engine::Ref<Engine::Object>(rect));
    }
    if (k < entryTokens_.size()) item->Clicked.Remove(entryTokens_[k]);
    if (k < itemRewardTokens_.size() && item->rewardButton_) {
      item->rewardButton_->RemoveClicked(itemRewardTokens_[k]);
    }
    ++k;
  }
  for (std::size_t i = 0; i < rewardButtons_.size() && i < rewardTokens_.size(); ++i) {
    if (rewardButtons_[i]) rewardButtons_[i]->RemoveClicked(rewardTokens_[i]);
  }
}

void ModeLobbyView::Refresh(const ModeLobbyState& state) {
  // Checked before any widget is touched, so a throw leaves the previous display whole.
  if (!state.title || !state.totals) {
    throw Engine::NullReferenceError("ModeLobbyView.Refresh: the state lacks its title or totals");
  }
  if (pips_) pips_->SetCount(state.entries, state.maxEntries);
  if (playButton_) playButton_->SetInteractable(state.entries > 0);
  if (titleText_) titleText_->SetText(state.title->text);
  SetNumber(totalAText_, state.totals->a);
  SetNumber(totalBText_, state.totals->b);
  SetRewards(state.totals->rewards);
  SetNumber(progressText_, state.progress);
  // Copies the list but shares the records, so a claimed flag changed in place shows up at the
  // next ApplyTrack.
  SetTrack(state.trackEntries, state.progress);
}

void ModeLobbyView::SetBalance(std::int64_t value) { SetNumber(balanceText_, value); }

// Static so that TrackEntryView writes its threshold in the same format.
void ModeLobbyView::SetNumber(const Engine::Ref<Engine::Text>& text, std::int64_t value) {
  if (text) text->SetText(Engine::Format(ModeLobbyTexts::kNumberFormat, value));
}

void ModeLobbyView::SetRewards(const std::vector<std::shared_ptr<GrantEntry>>& records) {
  // Runs over the cells, so with 2 records and 4 cells the last two are given none and lose old
  // content; records beyond the cells are not shown.
  for (std::size_t j = 0; j < rewardButtons_.size(); ++j) {
    if (!rewardButtons_[j]) continue;
    RewardCellButton::FillPooledAsync(rewardButtons_[j],
                                      j < records.size() ? EntryOf(records[j]) : std::nullopt)
        .Forget();
  }
}

void ModeLobbyView::SetTrack(TrackList entries, std::int32_t progress) {
  track_ = std::move(entries);
  progress_ = progress;
  // Recomputed on each call, so a refresh discards the player's scroll position. The track must be
  // stored first, since ApplyTrack dereferences it.
  firstIndex_ = InitialFirstIndex(*track_, WindowSize());
  ApplyTrack();
}

std::int32_t ModeLobbyView::InitialFirstIndex(const TrackList& entries, std::int32_t windowSize) {
  const auto count = static_cast<std::int32_t>(entries.size());
  // Stays at count when everything is claimed, which leads to the last full window.
  std::int32_t k = count;
  for (std::int32_t i = 0; i < count; ++i) {
    // An absent entry counts as unclaimed, so the window never hides it.
    if (!entries[static_cast<std::size_t>(i)] || !entries[static_cast<std::size_t>(i)]->claimed) {
      k = i;
      break;
    }
  }
  if (k - 1 < 0) return 0;
  // With 10 entries and a window of 4, a first unclaimed index of 5 starts at 4, while 8 would
  // give 7 and is held at 6.
  return std::min(k - 1, std::max(count - windowSize, 0));
}

float ModeLobbyView::ComputeTrackFill(const TrackList& entries, std::int32_t first,
                                      std::int32_t progress, const std::vector<float>& fillStops) {
  auto threshold = [&entries](std::int32_t i) {
    const std::shared_ptr<TrackEntry>& entry = entries[static_cast<std::size_t>(i)];
    return entry ? entry->threshold : 0;
  };
  // The hidden entry just before the window is the lower bound of the first slot, so the bar
  // measures progress inside the window only.
  std::int32_t prevThreshold = first >= 1 ? threshold(first - 1) : 0;
  float prevStop = 0.0f;
  // Slots without a fill stop or without an entry take no part.
  const std::int32_t n = std::min(static_cast<std::int32_t>(fillStops.size()),
                                  static_cast<std::int32_t>(entries.size()) - first);
  if (n < 1) return 0.0f;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t th = threshold(first + i);
    const float stop = fillStops[static_cast<std::size_t>(i)];
    if (progress < th) {
      // Equal thresholds can only meet here in the first slot, against the hidden entry; the test
      // avoids a division by zero. Clamping gives 0 when progress is still below that hidden
      // threshold.
      const float t = th == prevThreshold
                          ? 0.0f
                          : Engine::Mathf::Clamp01(static_cast<float>(progress - prevThreshold) /
                                                   static_cast<float>(th - prevThreshold));
      // Example: thresholds 30 and 50 with stops 0.25 and 0.75. Progress 40 passes the first slot,
      // is halfway through the second, and fills 0.25 + 0.5 * 0.5 = 0.5.
      return prevStop + (stop - prevStop) * t;
    }
    prevThreshold = th;
    prevStop = stop;
  }
  return 1.0f;
}

std::int32_t ModeLobbyView::MaxFirstIndex() const {
  const auto count = track_ ? static_cast<std::int32_t>(track_->size()) : 0;
  // Never negative, even for a short list, which keeps the clamp in Scroll valid.
  return std::max(count - WindowSize(), 0);
}

void ModeLobbyView::ApplyTrack() {
  const TrackList& track = *track_;
  for (std::size_t i = 0; i < trackItems_.size(); ++i) {
    if (!trackItems_[i]) continue;
    // Items past the end of the track are bound to none and hide themselves.
    const std::size_t at = static_cast<std::size_t>(firstIndex_) + i;
    trackItems_[i]->Bind(at < track.size() ? track[at] : nullptr, progress_);
  }
  if (trackFill_) {
    trackFill_->SetFillAmount(ComputeTrackFill(track, firstIndex_, progress_, fillStops_));
  }
  UpdateArrows();
}

void ModeLobbyView::UpdateArrows() {
  // Both arrows vanish when everything fits. With 10 entries and 4 items the overflow is 6, so
  // next goes dead at index 6, matching MaxFirstIndex.
  const std::int32_t overflow =
      (track_ ? static_cast<std::int32_t>(track_->size()) : 0) - WindowSize();
  if (prevButton_) {
    prevButton_->GetGameObject()->SetActive(overflow > 0);
    prevButton_->SetInteractable(firstIndex_ > 0);
  }
  if (nextButton_) {
    nextButton_->GetGameObject()->SetActive(overflow > 0);
    nextButton_->SetInteractable(firstIndex_ < std::max(overflow, 0));
  }
}

void ModeLobbyView::Scroll(std::int32_t delta) {
  if (!track_) return;
  const std::int32_t c = std::clamp(firstIndex_ + delta, 0, MaxFirstIndex());
  // At either end nothing moves, so no slide plays.
  if (c == firstIndex_) return;
  firstIndex_ = c;
  ApplyTrack();
  for (std::size_t i = 0; i < trackItems_.size(); ++i) {
    const Engine::Ref<Engine::RectTransform> rect = RectOf(trackItems_[i]);
    if (!rect) continue;
    // An earlier slide would otherwise keep writing the same position as the new one.
    Engine::Tweens::Kill(Engine::Ref<Engine::Object>(rect));
    const Engine::Vector2 rest = i < restPositions_.size() ? restPositions_[i] : Engine::Vector2();
    // Content is already rebound, so items jump to an offset and glide home: delta 1 starts them
    // 60 to the right. Starting from the stored rest position keeps quick clicks from adding up
    // offsets.
    rect->SetAnchoredPosition(rest +
                              Engine::Vector2(static_cast<float>(delta) * kSlideDistance, 0.0f));
    Engine::UiTweens::AnchoredPositionTo(rect, rest, kSlideSeconds).SetEase(Engine::Ease::OutCubic);
  }
}

}  // namespace Tarv::UI

// Placed at global scope with qualified names, one for each component whose header lists
// ENGINE_FIELDS.
ENGINE_DEFINE_FIELDS(Tarv::UI::PipRow)
ENGINE_DEFINE_FIELDS(Tarv::UI::TrackEntryView)
ENGINE_DEFINE_FIELDS(Tarv::UI::ModeLobbyView)
