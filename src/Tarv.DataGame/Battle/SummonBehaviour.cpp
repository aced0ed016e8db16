/*
 * Chooses what a summon does on its own turn and keeps its skill cooldowns. ChooseAction filters
 * the opponents, draws one of them, then walks the state's skills and passes each usable skill
 * with its targets through ScoreTarget and Consider, which keeps one pair by random sampling.
 * Choosing starts no cooldown: the caller hands the choice to CommitAction for that, and
 * TickCooldowns counts it down. The draws share one generator, so for a given seed the order of
 * opponents and skills affects the outcome.
 */
#include "Tarv.DataGame/Battle/SummonBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {
namespace Keys = Config::BattleKeys;
namespace Texts = DataGameTexts;
namespace {

using Targets = std::vector<std::shared_ptr<UnitSnapshot>>;

bool IsBasic(const Data::SkillRecord& skill) {
  return skill.SkillId().has_value() && *skill.SkillId() == Keys::BasicSkillId;
}

// A uniform index below n; a single candidate is taken without a draw.
std::int32_t IndexBelow(Engine::RandomStream& rng, std::size_t n) {
  if (n <= 1) return 0;
  const auto bound = static_cast<std::int32_t>(std::min<std::size_t>(n, INT32_MAX));
  return rng.Next(bound);
}

// How sure the effect is to land: a chance of exactly 0 is how content writes "always";
// negative and NaN chances make it worthless.
double Certainty(float chance) {
  if (chance == 0.0f) return 1.0;
  if (!(chance > 0.0f)) return 0.0;
  // Chances are percentages: 25 gives 0.25, and 250 is capped at 1.
  return std::min(100.0, static_cast<double>(chance)) / 100.0;
}

}  // namespace

double UnitSnapshot::MissingHpFraction() const {
  if (MaxHp < 1) return 0.0;
  // HP above the maximum would make the difference negative, so it reads as nothing missing. 30 of
  // 120 HP gives 0.75.
  return std::max(0.0, 1.0 - static_cast<double>(Hp) / static_cast<double>(MaxHp));
}

SummonBehaviour::SummonBehaviour(std::shared_ptr<SummonState> state,
                                 std::shared_ptr<Engine::RandomStream> rng)
    : state_(std::move(state)), rng_(std::move(rng)) {
  if (!state_) throw Engine::ArgumentNullError(std::string(Texts::kSummonStateParam));
  if (!rng_) rng_ = std::make_shared<Engine::RandomStream>();
}

void SummonBehaviour::TickCooldowns() {
  for (const auto& skill : state_->Skills()) {
    // Content may start a cooldown at any 64-bit value: step without subtracting below 0.
    skill->RemainingCooldown = skill->RemainingCooldown > 0 ? skill->RemainingCooldown - 1 : 0;
  }
}

std::optional<AutoActionChoice> SummonBehaviour::ChooseAction(const AutoTurnContext* context) {
  if (context == nullptr || !context->Self || context->Self->Hp < 1) return std::nullopt;
  const std::shared_ptr<UnitSnapshot>& self = context->Self;
  const std::shared_ptr<UnitSnapshot>& owner = context->Owner;
  // A missing owner snapshot is allowed: skills aimed at the owner then find no target.
  if (owner && owner->Id != state_->OwnerId) {
    throw Engine::ArgumentError(std::string(Texts::kOwnerMismatch) + owner->Id);
  }

  Targets living;
  for (const auto& unit : context->Opponents) {
    if (!unit || unit->Hp < 1 || unit->IsSummoned) continue;
    // Neither the summon nor its owner may become a target here, even when the list of opponents
    // holds them.
    if (unit->Id == self->Id || unit->Id == state_->OwnerId) continue;
    living.push_back(unit);
  }
  // One opponent per turn, drawn before any skill is looked at, so every single-opponent
  // skill is weighed against the same unit.
  Targets defaultTargets;
  // Without living opponents this stays empty and single-opponent skills are passed over, while
  // owner and self skills still compete.
  if (!living.empty()) defaultTargets.push_back(living[IndexBelow(*rng_, living.size())]);

  Pick pick;
  for (const auto& skill : state_->Skills()) {
    if (skill->RemainingCooldown > 0) continue;
    if (context->Filter && !context->Filter(*skill)) continue;
    if (skill->TargetStyle() == Keys::TargetAllEnemies) {
      // The scores of all targets add up, but the sum only has to be positive: a larger one does
      // not raise the odds of being picked.
      double score = 0.0;
      for (const auto& target : living) score += ScoreTarget(*skill, *target, *context);
      Consider(pick, score, living, skill);
      continue;
    }
    Targets candidates;
    // Kind 20 is tested before the self style. The owner may be null here; the loop below drops
    // it.
    if (skill->IsKind20()) {
      candidates.push_back(owner);
    } else if (skill->TargetStyle() == Keys::TargetSelf) {
      candidates.push_back(self);
    } else {
      candidates = defaultTargets;
    }
    for (const auto& target : candidates) {
      if (!target || target->Hp <= 0) continue;
      Consider(pick, ScoreTarget(*skill, *target, *context), Targets{target}, skill);
    }
  }
  if (pick.best) return std::move(pick.best);
  return std::move(pick.fallback);
}

void SummonBehaviour::Consider(Pick& pick, double score, const Targets& targets,
                               const std::shared_ptr<SummonSkillRecord>& skill) {
  // Written as a negated comparison so that a NaN score is refused along with 0 and negative ones.
  if (!(score > 0.0) || targets.empty()) return;
  if (IsBasic(*skill)) {
    // Basic pairs are not counted in seen, so they take no share of the draw; a later one replaces
    // an earlier one.
    pick.fallback.emplace(skill, targets);
    return;
  }
  // Reservoir sampling: the k-th positive pair replaces the kept one with chance 1/k, so each
  // is equally likely whatever its score.
  ++pick.seen;
  // The first pair gets index 0 without a draw and is kept. The second replaces it with chance 1/2
  // and the third with 1/3, which leaves each of three pairs at 1/3.
  if (IndexBelow(*rng_, static_cast<std::size_t>(pick.seen)) == 0) pick.best.emplace(skill, targets);
}

double SummonBehaviour::ScoreTarget(const SummonSkillRecord& skill, const UnitSnapshot& target,
                                    const AutoTurnContext& context) const {
  const bool support = skill.IsKind20() || skill.TargetStyle() == Keys::TargetSelf;
  double score = 0.0;
  if (!support) {
    double damage = context.EstimateDamage ? context.EstimateDamage(skill, target)
                                           : static_cast<double>(skill.Power());
    if (!(damage > 0.0)) damage = 0.0;  // negative and NaN estimates are no damage
    if (damage > 0.0) {
      const auto hp = static_cast<double>(target.Hp);
      // Damage 30 against 60 of 120 HP scores 6.25 + 7.5 = 13.75. Damage 60 scores 12.5 + 15, and
      // the kill below lifts it to 87.5.
      score = std::min(damage, hp) * 25.0 / std::max(1.0, static_cast<double>(target.MaxHp)) +
              std::min(1.0, damage / std::max(1.0, hp)) * 15.0;
      if (damage >= hp) score += 60.0;  // a killing blow
    } else {
      // The 1 keeps a basic skill without damage available as the fallback; other skills then
      // depend on their effects for a positive score.
      score = IsBasic(skill) ? 1.0 : 0.0;
    }
  }

  if (!skill.Effects()) return score;
  for (const auto& effect : *skill.Effects()) {
    if (!effect) continue;
    const double certainty = Certainty(effect->Chance);
    if (certainty == 0.0) continue;
    const std::string& key = effect->Key;
    if (key.empty()) continue;
    if (key == Keys::HealEffect) {
      if (support && effect->Value > 0.0f) {
        const double missing = target.MissingHpFraction();
        // The square favours badly hurt targets: at full certainty, half the HP missing adds 25, a
        // tenth adds 1 and a full target adds nothing.
        score += certainty * 100.0 * missing * missing;
      }
      continue;
    }
    // Nothing is gained by applying a status the target already has.
    if (target.ActiveBuffs.contains(key) || target.ActiveDebuffs.contains(key)) continue;
    if (support) {
      score += certainty * 12.0;
    } else if (key == Keys::PriorityDebuffA || key == Keys::PriorityDebuffB ||
               key == Keys::PriorityDebuffC) {
      score += certainty * 30.0;
    } else {
      score += certainty * 10.0;
    }
  }
  return score;
}

void SummonBehaviour::CommitAction(const AutoActionChoice* choice) {
  if (choice == nullptr) throw Engine::ArgumentError(std::string(Texts::kCommitWithoutChoice));
  const auto& skills = state_->Skills();
  // Compares shared pointers, not ids, so a record with equal content built for another state does
  // not match.
  const auto found = std::find(skills.begin(), skills.end(), choice->Skill);
  if (!choice->Skill || found == skills.end()) {
    throw Engine::ArgumentError(std::string(Texts::kCommitForeignSkill));
  }
  SummonSkillRecord& skill = **found;
  if (skill.RemainingCooldown >= 1) {
    throw Engine::InvalidOperationError(std::string(Texts::kCommitCoolingDown) +
                                        skill.SkillId().value_or(std::string()));
  }
  // A value of 2 blocks the skill until TickCooldowns has run twice; 0 leaves it ready at once.
  skill.RemainingCooldown = skill.Cooldown();
}

}  // namespace Tarv::DataGame
