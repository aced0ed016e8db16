/*
 * Validates what a summon is built from and keeps its HP and usable skills. Init copies the player
 * record, checks it against the definition, fills both pools, indexes the definition's skills by
 * id and builds a skill record for each listed id that passes. Maximums and stats are read from
 * that private copy, so later changes to the caller's record do not reach them.
 */
#include "Tarv.DataGame/Battle/SummonState.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Tarv.DataGame/DataGameTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {
namespace Texts = DataGameTexts;

void SummonState::Init(OwnerEntryRecord ownerEntry,
                       const std::shared_ptr<const SummonStateRecord>& stateRecord,
                       const Engine::Ref<SummonDefinition>& definition, const WarnCallback& warn) {
  // All three arguments are checked before a member is written, so a null one leaves the state as
  // it was.
  if (!ownerEntry) throw Engine::ArgumentNullError(std::string(Texts::kSummonOwnerEntryParam));
  if (!stateRecord) throw Engine::ArgumentNullError(std::string(Texts::kSummonStateRecordParam));
  const SummonDefinition* summon = definition.Get();
  if (summon == nullptr) {
    throw Engine::ArgumentNullError(std::string(Texts::kSummonDefinitionParam));
  }

  ownerEntry_ = std::move(ownerEntry);
  stateData_ = std::make_shared<SummonStateRecord>(*stateRecord);
  definition_ = definition;

  if (summon->Id != stateData_->SummonId) {
    throw Engine::ArgumentError(std::string(Texts::kSummonIdMismatch) + stateData_->SummonId);
  }

  // Needs stateData_ in place, because SetHp clamps to MaxHp(), which is 0 without it.
  SetHp(stateData_->MaxHp);
  SecondPool = stateData_->MaxSecondPool;

  std::unordered_map<std::string, Engine::Ref<SummonSkillDefinition>> byId;
  // Every skill of the definition is checked, even those the player record does not list.
  for (const Engine::Ref<SummonSkillDefinition>& skill : summon->SkillDefinitions) {
    const SummonSkillDefinition* live = skill.Get();
    if (live == nullptr) throw Engine::ArgumentError(std::string(Texts::kSummonSkillMissing) + summon->Id);
    std::string id = live->SkillIdText();
    if (byId.contains(id)) throw Engine::ArgumentError(std::string(Texts::kSummonSkillDuplicate) + id);
    byId.emplace(std::move(id), skill);
  }

  SkillList skills;
  std::unordered_set<std::string> seen;
  if (stateData_->SkillIds) {
    for (const std::string& id : *stateData_->SkillIds) {
      // Inserted before the other tests, so a repeated unknown or locked id warns just once.
      if (!seen.insert(id).second) continue;
      if (id.empty()) continue;
      const auto found = byId.find(id);
      if (found == byId.end()) {
        if (warn) {
          warn(std::string(Texts::kSummonUnknownSkillLead) + summon->Id +
               std::string(Texts::kSummonUnknownSkillMiddle) + id);
        }
        continue;
      }
      // A required level equal to the summon's level passes.
      if (found->second->RequiredLevel > stateData_->Level) {
        if (warn) {
          warn(std::string(Texts::kSummonLockedSkillLead) + summon->Id +
               std::string(Texts::kSummonLockedSkillMiddle) + id);
        }
        continue;
      }
      skills.push_back(std::make_shared<SummonSkillRecord>(found->second));
    }
  }
  // Stored only when the whole list is built, so a throw above leaves the previous list in place.
  skills_ = std::move(skills);
}

std::int64_t SummonState::SetHp(std::int64_t value) {
  // std::clamp needs a lower bound that is not above the upper one, so a negative maximum is
  // raised to 0 first.
  const std::int64_t ceiling = std::max<std::int64_t>(0, MaxHp());
  const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, ceiling);
  // Compared after clamping: setting 150 on a summon at 100 of 100 raises no event.
  if (clamped == hp_) return hp_;
  hp_ = clamped;
  HpChanged.Invoke();
  return hp_;
}

std::shared_ptr<SummonStateRecord> SummonState::GetStateData() const {
  return stateData_ ? std::make_shared<SummonStateRecord>(*stateData_) : nullptr;
}

}  // namespace Tarv::DataGame
