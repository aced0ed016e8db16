#pragma once
// ModeLobbyPanel: the lobby of the two-variant mode. The variant is ScreenStateStore::ModeText
// (one of KeyTexts' two mode keys; the first when none is stored). It shows the player's
// standing (attempt pips, the counter line, the own ranking row), a ranking that reloads every
// refresh interval of scaled time, the currency the attempts are paid in, and in the first
// variant a per-frame countdown to the next full or half hour. Start opens the mode's battle
// scene; instant run resolves a run at once and shows the points gained (or the cooldown);
// buy attempt confirms in the AttemptPurchasePopup and buys one (first variant: a ticket item
// when held, else 30 of the balance; second variant: 25000 of wallet value B); link opens the
// mode's page; back opens Home. On cooldown or without attempts start and instant run only
// alert. One ranking loop at a time: opening or refreshing stops the held loop first. A ranking
// answer or failure after the panel is gone is dropped.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/MenuPanelRecord502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord503.h"
#include "Tarv.UI/Battle/Modes/AttemptPurchasePopup.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// The player's standing in the mode, as the status answers give it.
struct ModeStatus {
  std::string Name;
  std::optional<std::string> Reference;
  std::int32_t Score = 0;
  std::int32_t RemainingAttempts = 0;
  std::int32_t CounterB = 0;
  std::int32_t Position = 0;
  std::int32_t CounterA = 0;
  // Local time; none when the answer's text is empty or no date-time (the latter logged).
  std::optional<Engine::DateTime> CooldownEnd;

  static ModeStatus From(const Dto::MenuPanelRecord502& record);
};

struct ModeRankRow {
  std::int32_t Position = 0;
  std::string Name;
  std::int32_t Score = 0;

  static ModeRankRow From(const Dto::ModeRankEntry503& entry);
};

class ModeRankRowView final : public Engine::Behaviour {
  ENGINE_COMPONENT(ModeRankRowView, Engine::Behaviour)
  ENGINE_FIELDS(positionLabel_, nameLabel_, scoreLabel_)

 public:
  ModeRankRowView() = default;

  void Setup(const ModeRankRow& row) { Setup(row.Position, row.Name, row.Score); }
  void Setup(std::int32_t position, const std::string& name, std::int32_t score);

  const Engine::Ref<Engine::Text>& NameLabel() const { return nameLabel_; }
  const Engine::Ref<Engine::Text>& ScoreLabel() const { return scoreLabel_; }
  const Engine::Ref<Engine::Text>& PositionLabel() const { return positionLabel_; }

 private:
  Engine::Ref<Engine::Text> positionLabel_;
  Engine::Ref<Engine::Text> nameLabel_;
  Engine::Ref<Engine::Text> scoreLabel_;
};

class ModeLobbyPanel final : public Engine::Behaviour {
  ENGINE_COMPONENT(ModeLobbyPanel, Engine::Behaviour)
  ENGINE_FIELDS(captionLabel_, infoLabel_, walletBLabel_, balanceLabel_, titleLabel_,
                counterALabel_, walletBGroup_, balanceGroup_, counterAGroup_, buyAttemptButton_,
                linkButton_, backButton_, rowsContainer_, rowPrefab_, ownRow_, pips_, startButton_,
                instantRunButton_, purchasePopup_, refreshInterval_)

 public:
  ModeLobbyPanel() = default;

  static constexpr std::int32_t kFirstPrice = 30;
  static constexpr std::int32_t kSecondPrice = 25000;

  void ShowLoading();
  void Open();
  void Tick();
  void StopRefresh();
  void Refresh();

  // Button targets.
  void StartRun();
  void InstantRun();
  void OnBuyAttemptClicked();
  void OpenLink();
  static void GoBack();

  // Checks.
  bool IsLocked() const;
  bool CheckLocked();
  bool CheckAttempts();
  void ShowCooldownAlert(Engine::DateTime end);

  // The alert texts for a cooldown ending at end, seen at now (hours and minutes from 60
  // minutes up, else minutes and seconds).
  static std::string CooldownText(Engine::DateTime end, Engine::DateTime now);
  // The first variant's countdown at now: to hh:30 before the half hour, else to the next hour.
  static std::string HalfHourCountdownText(Engine::DateTime now);
  // The score the status keeps after an instant run that gained `gained` (none kept: 0).
  static std::int32_t ScoreAfterInstantRun(std::int32_t previous, std::int32_t gained);

  const std::optional<ModeStatus>& Status() const { return status_; }
  const std::string& ModeKey() const { return modeKey_; }
  bool RefreshRunning() const { return refreshLoop_.IsRunning(); }
  const Engine::Ref<Engine::GameObject>& RowsContainer() const { return rowsContainer_; }
  void SetRefreshInterval(float seconds) { refreshInterval_ = seconds; }

 protected:
  void Awake() override { ShowLoading(); }
  void Start() override { Open(); }
  void Update() override { Tick(); }
  void OnEnable() override;
  void OnDisable() override { StopRefresh(); }
  void OnDestroy() override { StopRefresh(); }

 private:
  bool IsFirst() const;
  bool IsSecond() const;
  void LoadStatusAsync();
  void LoadRankingAsync();
  void BuyAttemptAsync();
  void StartRefreshLoop();
  Engine::Coroutine RefreshLoop();
  void RebuildRows(const std::vector<ModeRankRow>& rows);
  void ShowCounters();
  void ShowCounterA();
  void ShowCounterB();
  void ShowPips();
  void ShowOwnRow();
  void ShowWalletB();
  void ShowBalance();
  void ShowHalfHourCountdown();
  void UpdateButtons();
  void SetPlayable(bool playable);
  void ShowAlert(std::string title, std::string message);
  Engine::Ref<AttemptPurchasePopup> PurchasePopup();

  Engine::Ref<Engine::Text> captionLabel_;
  Engine::Ref<Engine::Text> infoLabel_;
  Engine::Ref<Engine::Text> walletBLabel_;
  Engine::Ref<Engine::Text> balanceLabel_;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> counterALabel_;
  Engine::Ref<Engine::GameObject> walletBGroup_;
  Engine::Ref<Engine::GameObject> balanceGroup_;
  Engine::Ref<Engine::GameObject> counterAGroup_;
  Engine::Ref<Engine::Button> buyAttemptButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::Button> backButton_;
  Engine::Ref<Engine::GameObject> rowsContainer_;
  Engine::Ref<Engine::GameObject> rowPrefab_;
  Engine::Ref<ModeRankRowView> ownRow_;
  std::vector<Engine::Ref<Engine::GameObject>> pips_;
  Engine::Ref<Engine::Button> startButton_;
  Engine::Ref<Engine::Button> instantRunButton_;
  Engine::Ref<AttemptPurchasePopup> purchasePopup_;
  float refreshInterval_ = 5.0f;

  std::optional<ModeStatus> status_;
  std::string modeKey_;
  Engine::CoroutineHandle refreshLoop_;
  bool opened_ = false;
};

}  // namespace Tarv::UI
