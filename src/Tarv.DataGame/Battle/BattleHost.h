#pragma once
// BattleHost: the battle controller as the rest of the game sees it, held in registry slot 0.
// Screens, step sequences, content scripts and the party units reach the running battle only
// through these operations; the controller is the one implementer.
// Owned by: the controller (a scene component). Thread: main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Data/EffectDefinition.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.DataGame/Battle/BattleUnit.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::Core {
class StatusEntry;
}

namespace Tarv::DataGame {

// A percent added to the damage of one side's attacks; set by the launcher before the start.
struct SideState {
  std::int32_t attackPercent = 0;
};

// An item the leader uses from the item popup: either a consumable with effect definitions
// (its id starts with the consumable prefix) or a use kind with a 64-bit use value.
struct BattleItemRecord {
  std::string Id;
  std::string Name;
  std::string UseKind;
  std::int64_t UseValue = 0;
  std::vector<Engine::Ref<Data::EffectDefinition>> EffectDefinitions;
};

// What a command carries: nothing, the skill of a skill command, the item of an item command.
using BattleCommandPayload = std::variant<std::monostate, std::shared_ptr<Data::SkillRecord>,
                                          std::shared_ptr<BattleItemRecord>>;

class BattleHost : public Core::IBattleControllerSlot {
 public:
  using FinishCallback = std::function<void(const std::string& resultKey, std::int64_t amount)>;

  // ---- set-up by launchers and content scripts
  virtual const BattleUnitList& GetOpponents() const = 0;
  virtual SideState& GetPartySideState() = 0;
  virtual SideState& GetOpponentSideState() = 0;
  virtual void SetAnyPartyLossLoses() = 0;
  virtual void SetFirstOpponentDecides() = 0;
  virtual void SetFinishCallback(FinishCallback callback) = 0;
  virtual void SetReportSessionId(const std::string& id) = 0;
  // Runs the battle once its content is in: the task a stage or screen awaits.
  virtual Engine::Task<void> BeginBattleAsync() = 0;
  // The two sides and the start flow, as a battle stage hands them over through slot 0.
  virtual void SetPlayerParty(BattleUnitList units) {
    (void)units;
    NotOffered("SetPlayerParty");
  }
  virtual void SetOpponents(BattleUnitList units) {
    (void)units;
    NotOffered("SetOpponents");
  }
  virtual Engine::Task<void> StartBattleAsync() {
    NotOffered("StartBattleAsync");
    return {};
  }

  // ---- previews and queries of party units and the command panel
  virtual std::int64_t PreviewUnitIncoming(const std::string& unitId, std::int64_t amount) = 0;
  virtual std::int64_t PreviewLeaderIncoming(std::int64_t amount) = 0;
  virtual bool HasBlockingDebuff(const std::string& unitId) = 0;
  virtual bool LeaderCanAfford(std::int64_t amount) = 0;
  virtual bool LeaderHasChainEnabler() = 0;
  virtual bool LeaderIsConfused() = 0;
  virtual bool LeaderHasEnergyDrain() = 0;
  virtual bool LeaderTurnSkipped() = 0;
  virtual bool LeaderIsHeld() = 0;
  virtual bool LeaderHasValueTurnsBuff() = 0;
  virtual bool LeaderHasSelfDebuff() = 0;
  virtual std::shared_ptr<Core::StatusEntry> LeaderDebuff(const std::string& key) = 0;

  // ---- the leader's command phase
  virtual void PauseLeaderTimer() = 0;
  virtual void ResumeLeaderTimer() = 0;
  // Does nothing unless the leader's command phase is open.
  virtual void ExecutePlayerCommand(const std::string& commandKey,
                                    const BattleCommandPayload& payload) = 0;

 private:
  [[noreturn]] static void NotOffered(const char* operation) {
    throw Engine::NotSupportedError(std::string("BattleHost: this host does not offer ") +
                                    operation);
  }
};

}  // namespace Tarv::DataGame
