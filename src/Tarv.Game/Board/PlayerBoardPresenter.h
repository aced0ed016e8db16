#pragma once
// PlayerBoardPresenter: the board presenter of a scene where the local player takes part with
// an own unit. When the board settles it raises Ended (with an end record) or Settled; when a
// state update has settled on the own unit's turn it opens the action panel, enables target
// choice and starts the own unit's 20 s turn countdown (scaled time); it checks the player's
// choice from the panel against the state's restrictions and raises it as ActionSignal.
// Owned by: its GameObject; one live instance (a second destroys its own object at wake-up).
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Game/Board/BoardPresenter.h"

namespace Tarv::Game::Board {

// An action the panel offers: the skill id, its cost and its kinds.
struct BoardSkillChoice {
  std::string id;
  std::int64_t cost = 0;
  // The default target kind, and the skill's second kind text (restriction 3).
  bool defaultTargetKind = false;
  std::string secondKind;
};

// A member of the own unit's party as the panel asks for its actions: its id, its role (the
// lead's is the main item kind) and its (action key, level) entries.
struct BoardPartyMember {
  std::string id;
  std::string role;
  std::vector<std::pair<std::string, std::int32_t>> entries;
};

// The action panel's side of the start: its action set, the own unit's party and the choice
// callback. A panel (registry slot 12) may implement it next to IBoardActionPanel.
class IBoardActionChoicePanel {
 public:
  using ActionChoiceHandler = std::function<bool(const std::string&, const BoardSkillChoice*)>;
  virtual ~IBoardActionChoicePanel() = default;
  virtual bool HasActionSetCall() const { return false; }
  virtual Engine::Task<void> SetActionSetAsync(const std::vector<std::string>& entries) {
    (void)entries;
    return Engine::CompletedTask();
  }
  virtual bool HasExtraValueCall() const { return false; }
  virtual Engine::Task<void> SetExtraValueAsync(const std::vector<BoardPartyMember>& party) {
    (void)party;
    return Engine::CompletedTask();
  }
  virtual bool HasChoiceCallback() const { return false; }
  virtual void AddChoiceHandler(ActionChoiceHandler handler) { (void)handler; }
};

// The object of registry slot 7 may implement this to hear that the player chose an action.
class IBoardChoiceListener {
 public:
  virtual ~IBoardChoiceListener() = default;
  virtual void OnChoiceMade() = 0;
};

class PlayerBoardPresenter final : public BattleBoardPresenter {
  ENGINE_COMPONENT(PlayerBoardPresenter, BattleBoardPresenter)

 public:
  PlayerBoardPresenter() = default;

  static Engine::Ref<PlayerBoardPresenter> Instance();
  static void SetInstance(Engine::Ref<PlayerBoardPresenter> instance);

  // The own record's action set and its party, as the panel takes them.
  struct OwnRecordExtras {
    std::vector<std::string> actionSet;
    std::vector<BoardPartyMember> party;
  };
  // ownExtras gives the own record's action set and party to the panel.
  Engine::Task<void> StartAsync(
      std::string ownUnitId, std::vector<BoardTeamRecord> teamA, std::vector<BoardTeamRecord> teamB,
      std::function<OwnRecordExtras(const BoardTeamRecord&)> ownExtras = {});
  bool TryChooseAction(const std::string& kind, const BoardSkillChoice* skill);
  bool ResumeTurn();

  // Own unit acting and restriction flag n (3 to 7) set.
  bool RestrictionSet(int flag) const;
  bool OwnUnitActing() const;
  // Two queries of the type without callers; they answer false.
  bool QueryA() const { return false; }
  bool QueryB() const { return false; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnBoardSettled() override;
  void OnStateSettled() override;

 private:
  bool InputLocked() const;
  bool Refuse(std::string_view message);
};

}  // namespace Tarv::Game::Board
