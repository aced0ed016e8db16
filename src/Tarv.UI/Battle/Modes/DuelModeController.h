#pragma once
// The duel: the player's unit against another player's, chosen by id on a list that stores it
// in the screen state (PendingId) and opens this scene. The duel is registered, the opponent's
// unit record fetched, both sheets built together (no facility bonuses, names unchanged), the
// encounter's content prepared from the two profiles, the profiles applied to the two slot
// units together, and the battle started. Nothing is reported at the end: the reward popup
// shows the victory with zeros (closing it leads to the hub) or the ending's title. The target
// stays stored, so opening the scene again fights the same player.
// Owned by: its GameObject. Thread: main thread.

#include <cstdint>
#include <string>

#include "Tarv.UI/Battle/Modes/ModeBattleController.h"

namespace Tarv::UI::BattleModes {

class DuelModeController final : public ModeBattleController {
  ENGINE_COMPONENT(DuelModeController, ModeBattleController)

 public:
  DuelModeController() = default;

  // The run without the HUD binding.
  void RunFlow() { Initialize(); }
  // The victory's popup of zeros (after the overlay, 0.5 s and the transition).
  static void ShowVictory();
  // An ending's popup: its title, no values.
  static void ShowOutcome(const std::string& key);
  static void ReturnToHub();

  const Profile& PlayerProfile() const { return playerProfile_; }
  const Profile& OpponentProfile() const { return opponentProfile_; }
  std::int64_t Target() const { return target_; }
  // The scene's fighters (its battle setup) onto the battle field's stage root, once.
  void MountFighters();

 protected:
  const ModeRow& Row() const override;
  bool ReadPending() override;
  void LeaveAtOnce() override;
  Engine::Task<void> RunFlowAsync() override;
  void OnVictory(std::int64_t value) override;
  void OnExit(const std::string& key) override;

 private:
  Engine::Task<void> PrepareAsync(MemberRecord record);
  Engine::Task<void> RunBattleAsync();
  static Engine::Task<void> PlayerSheetInto(Engine::Ref<DuelModeController> self, SheetRules rules);
  static Engine::Task<void> OpponentSheetInto(Engine::Ref<DuelModeController> self,
                                              MemberRecord record, SheetRules rules);

  std::int64_t target_ = 0;
  Profile playerProfile_;
  Profile opponentProfile_;
};

}  // namespace Tarv::UI::BattleModes
