#pragma once
// The battle scenes of the three stage series over the shared battle run: each names its
// presence, its result endpoint and its special battle. A and B are twins: a victory on the
// special battle sets the player's tier (A 1, B 3, plus one for the second course, the course
// the entry screen chose) and, once the popup is closed, shows the finale and 4.5 s later its
// exit button, which leads home; B's finale animates the badge header from the old tier to the
// new. Mode A fetches the team only for its refresh keys, mode B never for its skip keys. C
// keeps the pending course untouched and, on its special battle, marks its series result
// pending and makes the popup open the series C screen; it has no finale.
// Owned by: their GameObjects. Thread: main thread.

#include <functional>
#include <string_view>

#include "Tarv.UI/Battle/Launch/BattleModeController.h"
#include "engine/ui/Button.h"

namespace Tarv::UI::Panels {

class SeriesFinaleBattle : public BattleModeController {
  ENGINE_ABSTRACT_COMPONENT(SeriesFinaleBattle, BattleModeController)
  ENGINE_FIELDS(finale_, exitButton_)

 public:
  // The reward popup hidden, the finale shown, the exit button 4.5 s later.
  void ShowFinale();
  void ShowExitButton();
  // Opens the hub scene; shared by every instance.
  static void ExitToHub();

  void SetFinale(Engine::Ref<Engine::GameObject> finale) { finale_ = std::move(finale); }
  void SetExitButton(Engine::Ref<Engine::Button> button) { exitButton_ = std::move(button); }

 protected:
  SeriesFinaleBattle() = default;
  bool ClearsSecondCourse() const override { return true; }
  void WireExit() override;
  std::function<void()> OnSpecialVictory() override;
  virtual int TierBase() const = 0;
  // B animates the header; A does not.
  virtual void ShowTierChange(int from, int to) { (void)from, (void)to; }
  const Engine::Ref<Engine::GameObject>& Finale() const { return finale_; }

 private:
  Engine::Ref<Engine::GameObject> finale_;
  Engine::Ref<Engine::Button> exitButton_;
};

class SeriesBattleA final : public SeriesFinaleBattle {
  ENGINE_COMPONENT(SeriesBattleA, SeriesFinaleBattle)

 public:
  SeriesBattleA() = default;

 protected:
  std::string_view PresenceText() const override;
  bool SkipsRefresh(std::string_view contentKey) const override;
  std::string_view SpecialContentKey() const override;
  Engine::Task<ResultAnswer> ReportResultCall(std::string battleId, LaunchReportIds ids,
                                              std::int64_t value) override;
  int TierBase() const override;
};

class SeriesBattleB final : public SeriesFinaleBattle {
  ENGINE_COMPONENT(SeriesBattleB, SeriesFinaleBattle)

 public:
  SeriesBattleB() = default;

 protected:
  std::string_view PresenceText() const override;
  bool SkipsRefresh(std::string_view contentKey) const override;
  std::string_view SpecialContentKey() const override;
  Engine::Task<ResultAnswer> ReportResultCall(std::string battleId, LaunchReportIds ids,
                                              std::int64_t value) override;
  int TierBase() const override;
  void ShowTierChange(int from, int to) override;
};

class SeriesBattleC final : public BattleModeController {
  ENGINE_COMPONENT(SeriesBattleC, BattleModeController)

 public:
  SeriesBattleC() = default;

 protected:
  std::string_view PresenceText() const override;
  bool ClearsSecondCourse() const override { return false; }
  bool SkipsRefresh(std::string_view) const override { return false; }
  std::string_view SpecialContentKey() const override;
  std::function<void()> OnSpecialVictory() override;
  Engine::Task<ResultAnswer> ReportResultCall(std::string battleId, LaunchReportIds ids,
                                              std::int64_t value) override;
};

}  // namespace Tarv::UI::Panels
