#pragma once
// ChallengeStatusPanel: the status panel of a challenge screen. The screen loads the backend
// records and calls the panel; while enabled the panel keeps its own one-second tick (scaled
// time) that refills points, one per ten-minute boundary of the local clock up to 10, and
// redraws the two countdowns against the server's clock (the offset taken from the status
// record's server time). Countdown texts change only when their shown minute or second
// changes; countdown B's callback fires once when the server time reaches its end. A priced
// cost label gets a badge placed right after its rendered text, retried for up to ten frames.
// The records are the challenge screen's (only the fields the panel reads).
// Owned by: its GameObject. Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Delegate.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct ChallengeValueTable {
  std::optional<std::vector<std::pair<std::int32_t, std::int32_t>>> values;
};

struct ChallengeOpponentRecord {
  struct Parts {
    std::optional<std::string> p1, p2, p3, p4, p5;
    std::optional<std::string> colourName;
  };
  struct Appearance {
    std::optional<std::string> id;
    std::shared_ptr<Parts> parts;
  };
  std::optional<std::string> name;
  std::optional<std::string> appearanceId;
  std::int32_t firstNumber = 0;
  std::int32_t secondNumber = 0;
  std::shared_ptr<Appearance> appearance;
};

struct ChallengeCostRecord {
  std::int32_t firstCount = 0;
  std::int32_t secondCount = 0;
};

struct ChallengeStatusRecord {
  std::shared_ptr<ChallengeValueTable> valueTable;
  std::optional<std::string> mode;
  std::int32_t secondNumber = 0;
  std::int32_t rank = 0;
  std::int32_t firstNumber = 0;
  std::shared_ptr<ChallengeOpponentRecord> opponent;
  std::optional<std::string> countdownAEnd;
  std::optional<std::string> countdownBEnd;
  std::optional<std::string> serverTime;
  std::shared_ptr<ChallengeCostRecord> cost;
};

class ChallengeStatusPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ChallengeStatusPanel, Engine::Behaviour)
  ENGINE_FIELDS(ownAppearance_, ownNameText_, ownFirstText_, ownSecondText_, ownRankText_,
                opponentPanel_, opponentNameText_, opponentFirstText_, opponentSecondText_,
                opponentAppearance_, countdownBObject_, countdownBText_, pointsText_, refillText_,
                pointsBar_, countdownAText_, counterText_, button1_, button2_, button3_, button4_,
                button5_, button6_, button7_, entriesText_, costBadge_)

 public:
  static constexpr std::int32_t kMaxPoints = 10;
  static constexpr std::int32_t kBadgeTries = 10;

  ChallengeStatusPanel() = default;

  void Bind(const ChallengeStatusRecord& status);
  void SetPoints(std::int32_t points);
  void AddPoint();
  void SetEntries(std::vector<std::string> entries, std::int32_t points, bool blocked);
  void ClearEntries();
  void SetCounter(std::int32_t value);
  // -1 without a table, a list or the key.
  std::int32_t GetValueForKey(std::int32_t key) const;
  void SetTimes(const std::optional<std::string>& countdownAEnd,
                const std::optional<std::string>& serverTime);
  void SetTimesB(const std::optional<std::string>& countdownBEnd,
                 const std::optional<std::string>& serverTime);
  Engine::DateTime ServerNow() const;
  void SyncServerTime(const std::optional<std::string>& text);
  // Invariant culture, a text without a zone taken as UTC, the result in UTC; nothing for an
  // empty or unparsable text.
  static std::optional<Engine::DateTime> ParseUtc(const std::optional<std::string>& text);
  void SetCountdownA(const std::optional<std::string>& text);
  void SetCountdownB(const std::optional<std::string>& text);
  void UpdateCountdownA();
  void UpdateCountdownB();
  void CheckCountdownB();
  void BindOpponent(std::shared_ptr<ChallengeOpponentRecord> opponent);
  void SetCost(std::shared_ptr<ChallengeCostRecord> cost);
  bool PlaceBadge();
  Engine::Task<void> LoadOpponentAppearance(std::shared_ptr<ChallengeOpponentRecord> opponent);
  // Dresses the own appearance as the player is dressed: the profile's variant, the parts
  // equipped in the loadout's slots C (base visual), E (two-sided) and B (posed), and the
  // loadout's body colours (label C). Without an own appearance: a completed task; without a
  // player state, profile or loadout: NullReferenceError.
  Engine::Task<void> LoadOwnAppearance();
  void UpdatePoints();
  void RestartRefill();
  void UpdateStartButton(std::int32_t points);
  void StartBadgeRoutine();
  static std::string FormatMinutes(std::int32_t minutes);
  static std::string FormatCost(const ChallengeCostRecord* cost);

  std::int32_t Points() const { return points_; }
  const std::shared_ptr<ChallengeCostRecord>& Cost() const { return cost_; }
  bool OpponentBound() const { return opponentBound_; }
  bool CountdownBElapsed() const { return countdownBElapsed_; }
  bool BadgePending() const { return badgePending_; }
  bool Refilling() const { return refillRoutine_.IsRunning(); }
  Engine::TimeSpan ServerOffset() const { return serverOffset_; }
  const Engine::Ref<Engine::Text>& CostLabel() const { return costLabel_; }

  // Callbacks the screen assigns: B4 -> c1, B5 -> c2, B6 -> c3, B1 -> c4, B2 -> c5, B3 -> c6,
  // B7 -> c7.
  std::function<void()> countdownBElapsed;
  std::function<void()> c1, c2, c3, c4, c5, c6, c7;

  Engine::Ref<DataGame::CharacterAppearance> ownAppearance_;
  Engine::Ref<Engine::Text> ownNameText_, ownFirstText_, ownSecondText_, ownRankText_;
  Engine::Ref<Engine::GameObject> opponentPanel_;
  Engine::Ref<Engine::Text> opponentNameText_, opponentFirstText_, opponentSecondText_;
  Engine::Ref<DataGame::CharacterAppearance> opponentAppearance_;
  Engine::Ref<Engine::GameObject> countdownBObject_;
  Engine::Ref<Engine::Text> countdownBText_;
  Engine::Ref<Engine::Text> pointsText_, refillText_;
  Engine::Ref<Engine::RectTransform> pointsBar_;
  Engine::Ref<Engine::Text> countdownAText_;
  Engine::Ref<Engine::Text> counterText_;
  Engine::Ref<Engine::Button> button1_, button2_, button3_, button4_, button5_, button6_, button7_;
  Engine::Ref<Engine::Text> entriesText_;
  Engine::Ref<Engine::GameObject> costBadge_;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Pairing {
    Engine::Ref<Engine::Button>* button;
    std::function<void()>* callback;
  };
  std::vector<Pairing> Pairings();
  Engine::Coroutine Refill();
  Engine::Coroutine BadgeRoutine();
  static void SetText(const Engine::Ref<Engine::Text>& text, std::string value);

  Engine::CoroutineHandle refillRoutine_;
  std::int32_t points_ = -1;
  Engine::Ref<Engine::Text> costLabel_;
  bool costLabelLooked_ = false;
  bool badgePending_ = false;
  bool badgeWarningLogged_ = false;
  Engine::CoroutineHandle badgeRoutine_;
  std::optional<Engine::DateTime> countdownAEnd_;
  std::optional<Engine::DateTime> countdownBEnd_;
  Engine::TimeSpan serverOffset_;
  bool countdownBElapsed_ = true;
  std::int32_t lastAMinutes_ = -1;
  std::int32_t lastBSeconds_ = -1;
  std::shared_ptr<ChallengeValueTable> valueTable_;
  std::vector<std::string> entries_;
  bool hasEntries_ = false;
  bool entriesBlocked_ = false;
  bool opponentBound_ = false;
  std::shared_ptr<ChallengeCostRecord> cost_;
  // The listeners added at enable, per pairing, removed at disable.
  std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Delegate<>>> listeners_;
};

}  // namespace Tarv::UI
