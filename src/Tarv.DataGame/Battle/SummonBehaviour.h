#pragma once
// A summoned unit's own action choice: every usable (skill, target) pair gets a utility score
// and one pair is drawn uniformly among those scoring above 0, the basic skill only when no
// other pair does. The behaviour owns the summon's skill cooldowns (kept in its state's
// skill records, so they outlive the behaviour).
// Owned by: the summoned unit's view binding (a new one per binding). Thread: main thread;
// the generator is its own, never shared.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Tarv.DataGame/Battle/AutoTurnContext.h"
#include "Tarv.DataGame/Battle/SummonSkillRecord.h"
#include "Tarv.DataGame/Battle/SummonState.h"
#include "engine/runtime/Random.h"

namespace Tarv::DataGame {

// The chosen skill and its targets: one unit, or every living opponent.
struct AutoActionChoice {
  AutoActionChoice(std::shared_ptr<SummonSkillRecord> skill,
                   std::vector<std::shared_ptr<UnitSnapshot>> targets)
      : Skill(std::move(skill)), Targets(std::move(targets)) {}

  std::shared_ptr<SummonSkillRecord> Skill;
  std::vector<std::shared_ptr<UnitSnapshot>> Targets;
};

class SummonBehaviour {
 public:
  // ArgumentNullError without a state; without a generator one seeded from the operating
  // system is made.
  explicit SummonBehaviour(std::shared_ptr<SummonState> state,
                           std::shared_ptr<Engine::RandomStream> rng = nullptr);

  // Every skill's remaining cooldown goes down by 1, not below 0.
  void TickCooldowns();
  // None without a context, a living self or a pair scoring above 0. ArgumentError for an
  // owner snapshot of another unit than the state's owner.
  std::optional<AutoActionChoice> ChooseAction(const AutoTurnContext* context);
  // Starts the chosen skill's cooldown. ArgumentError without a choice or for a skill of
  // another state; InvalidOperationError while the skill is still cooling down (unchanged).
  void CommitAction(const AutoActionChoice* choice);
  // The utility of the skill on one target (double precision).
  double ScoreTarget(const SummonSkillRecord& skill, const UnitSnapshot& target,
                     const AutoTurnContext& context) const;

  const std::shared_ptr<SummonState>& State() const { return state_; }

 private:
  struct Pick {
    std::optional<AutoActionChoice> best;
    std::optional<AutoActionChoice> fallback;
    std::int32_t seen = 0;
  };
  void Consider(Pick& pick, double score, const std::vector<std::shared_ptr<UnitSnapshot>>& targets,
                const std::shared_ptr<SummonSkillRecord>& skill);

  std::shared_ptr<SummonState> state_;
  std::shared_ptr<Engine::RandomStream> rng_;
};

}  // namespace Tarv::DataGame
