#pragma once
// The passive view of the mode lobby: entry pips, the balance, a title, two totals, a row of
// rewards, the progress and a reward track. Its buttons and clicks become eight events the
// controller answers. The one bit of logic of its own is the track: a window of a fixed
// number of TrackEntryView items over the longer entry list, starting one entry before the
// first unclaimed one (never past the end), scrolled by two arrows with a slide, and a fill
// interpolated between per-slot fill stops at the window's thresholds.
//   PipRow          the entry pips, filled or empty
//   TrackEntryView  one track entry: threshold, reward, locked/claimable/claimed marks
// Owned by: their GameObjects. Thread: main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "Tarv.UI/Kit/Lists/RewardCellButton.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyStandins.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

using TrackList = std::vector<std::shared_ptr<TrackEntry>>;

class PipRow final : public Engine::Behaviour {
  ENGINE_COMPONENT(PipRow, Engine::Behaviour)
  ENGINE_FIELDS(pips_, filledSprite_, emptySprite_)

 public:
  PipRow() = default;
  // Pip i shows while i < max, filled while i < count.
  void SetCount(std::int32_t count, std::int32_t max);

  std::vector<Engine::Ref<Engine::Image>> pips_;
  Engine::Ref<Engine::Sprite> filledSprite_;
  Engine::Ref<Engine::Sprite> emptySprite_;
};

class TrackEntryView final : public Engine::Behaviour {
  ENGINE_COMPONENT(TrackEntryView, Engine::Behaviour)
  ENGINE_FIELDS(thresholdText_, rewardButton_, canvasGroup_, lockedMark_, claimedMark_,
                claimableMark_, claimButton_)

 public:
  static constexpr float kLockedAlpha = 0.55f;

  TrackEntryView() = default;

  // None hides the view.
  void Bind(std::shared_ptr<TrackEntry> entry, std::int32_t progress);
  const std::shared_ptr<TrackEntry>& Entry() const { return entry_; }

  Engine::Event<std::shared_ptr<TrackEntry>> Clicked;

  Engine::Ref<Engine::Text> thresholdText_;
  Engine::Ref<RewardCellButton> rewardButton_;
  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
  Engine::Ref<Engine::GameObject> lockedMark_;
  Engine::Ref<Engine::GameObject> claimedMark_;
  Engine::Ref<Engine::GameObject> claimableMark_;
  Engine::Ref<Engine::Button> claimButton_;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClaim();

  std::shared_ptr<TrackEntry> entry_;
};

class ModeLobbyView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ModeLobbyView, Engine::Behaviour)
  ENGINE_FIELDS(balanceText_, linkButton_, pips_, refillButton_, exitButton_, titleText_,
                totalAText_, totalBText_, rewardButtons_, progressText_, trackItems_, trackFill_,
                fillStops_, prevButton_, nextButton_, playButton_, sidePanelButton_,
                secondSceneButton_)

 public:
  static constexpr float kSlideDistance = 60.0f;
  static constexpr float kSlideSeconds = 0.25f;

  ModeLobbyView() = default;

  // The state and its title and totals records must be there (NullReferenceError).
  void Refresh(const ModeLobbyState& state);
  void SetBalance(std::int64_t value);
  static void SetNumber(const Engine::Ref<Engine::Text>& text, std::int64_t value);
  void SetRewards(const std::vector<std::shared_ptr<GrantEntry>>& records);
  void SetTrack(TrackList entries, std::int32_t progress);
  void Scroll(std::int32_t delta);
  std::int32_t MaxFirstIndex() const;
  // One before the first unclaimed entry, clamped to 0 .. count - windowSize.
  static std::int32_t InitialFirstIndex(const TrackList& entries, std::int32_t windowSize);
  // The fill of the window starting at first: between the stops of the slots whose
  // thresholds progress lies between; 1 once every slot's threshold is reached.
  static float ComputeTrackFill(const TrackList& entries, std::int32_t first, std::int32_t progress,
                                const std::vector<float>& fillStops);

  std::int32_t FirstIndex() const { return firstIndex_; }

  Engine::Event<> PlayRequested;
  Engine::Event<> SidePanelRequested;
  Engine::Event<> SecondSceneRequested;
  Engine::Event<> ExitRequested;
  Engine::Event<> LinkRequested;
  Engine::Event<> RefillRequested;
  Engine::Event<std::shared_ptr<TrackEntry>> EntryClicked;
  // An owned reward's definition (only those cells are clickable).
  Engine::Event<RewardCellButton::Payload> RewardClicked;

  Engine::Ref<Engine::Text> balanceText_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<PipRow> pips_;
  Engine::Ref<Engine::Button> refillButton_;
  Engine::Ref<Engine::Button> exitButton_;
  Engine::Ref<Engine::Text> titleText_;
  Engine::Ref<Engine::Text> totalAText_;
  Engine::Ref<Engine::Text> totalBText_;
  std::vector<Engine::Ref<RewardCellButton>> rewardButtons_;
  Engine::Ref<Engine::Text> progressText_;
  std::vector<Engine::Ref<TrackEntryView>> trackItems_;
  Engine::Ref<Engine::Image> trackFill_;
  std::vector<float> fillStops_;
  Engine::Ref<Engine::Button> prevButton_;
  Engine::Ref<Engine::Button> nextButton_;
  Engine::Ref<Engine::Button> playButton_;
  Engine::Ref<Engine::Button> sidePanelButton_;
  Engine::Ref<Engine::Button> secondSceneButton_;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ApplyTrack();
  void UpdateArrows();
  std::int32_t WindowSize() const { return static_cast<std::int32_t>(trackItems_.size()); }

  std::optional<TrackList> track_;
  std::int32_t progress_ = 0;
  std::int32_t firstIndex_ = 0;
  std::vector<Engine::Vector2> restPositions_;
  // The forwarding handlers, removed again at destroy.
  std::vector<Engine::EventToken> entryTokens_;
  std::vector<Engine::EventToken> itemRewardTokens_;
  std::vector<Engine::EventToken> rewardTokens_;
};

}  // namespace Tarv::UI
