#include "Tarv.Game/Battle/EffectResolver.h"

#include "Tarv.Game/Battle/StatusTable.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Game {

EffectResolver::EffectResolver(Engine::RandomStream& random) : random_(random) {}

StatusTable& EffectResolver::Statuses() { return *StatusTable::Instance(); }

// Placeholder bodies until this group is built; each says which operation is missing.

void EffectResolver::InitUnits(const UnitList&) {
  throw Engine::NotSupportedError("EffectResolver::InitUnits is not built yet");
}

void EffectResolver::Clear() {
  throw Engine::NotSupportedError("EffectResolver::Clear is not built yet");
}

std::int32_t EffectResolver::IncrementCounter(const std::string&, const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::IncrementCounter is not built yet");
}

void EffectResolver::ResetCounter(const std::string&, const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::ResetCounter is not built yet");
}

bool EffectResolver::HasCounter(const std::string&, const std::string&) const {
  throw Engine::NotSupportedError("EffectResolver::HasCounter is not built yet");
}

bool EffectResolver::Mark(const std::string&, const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::Mark is not built yet");
}

bool EffectResolver::IsMarked(const std::string&, const std::string&) const {
  throw Engine::NotSupportedError("EffectResolver::IsMarked is not built yet");
}

float EffectResolver::ExpireGuardReduction(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::ExpireGuardReduction is not built yet");
}

void EffectResolver::DropGuardReduction(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::DropGuardReduction is not built yet");
}

EffectResolver::EffectPtr EffectResolver::FindTrait(const Unit&, std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::FindTrait is not built yet");
}

bool EffectResolver::HasBlockingDebuff(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::HasBlockingDebuff is not built yet");
}

bool EffectResolver::HasSuppression(const Unit&) {
  throw Engine::NotSupportedError("EffectResolver::HasSuppression is not built yet");
}

bool EffectResolver::IsConfused(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::IsConfused is not built yet");
}

bool EffectResolver::HasHoldDebuff(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::HasHoldDebuff is not built yet");
}

bool EffectResolver::HasEnergyDrainDebuff(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::HasEnergyDrainDebuff is not built yet");
}

bool EffectResolver::HasDisablingDebuff(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::HasDisablingDebuff is not built yet");
}

bool EffectResolver::ResistsBuffs(const Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ResistsBuffs is not built yet");
}

bool EffectResolver::NegatesEffects(const std::string&) {
  throw Engine::NotSupportedError("EffectResolver::NegatesEffects is not built yet");
}

bool EffectResolver::ResistsHealBlock(Unit&) {
  throw Engine::NotSupportedError("EffectResolver::ResistsHealBlock is not built yet");
}

bool EffectResolver::ResistsKey(Unit*, std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::ResistsKey is not built yet");
}

bool EffectResolver::IsInstantKind(std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::IsInstantKind is not built yet");
}

bool EffectResolver::IsActionInstantKind(std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::IsActionInstantKind is not built yet");
}

bool EffectResolver::IsDispelKind(std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::IsDispelKind is not built yet");
}

bool EffectResolver::IsAliasKey(std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::IsAliasKey is not built yet");
}

bool EffectResolver::IsSkippedForOrigin(std::string_view, std::string_view) {
  throw Engine::NotSupportedError("EffectResolver::IsSkippedForOrigin is not built yet");
}

float EffectResolver::SumBuffValues(const std::string&, const std::vector<std::string>&) {
  throw Engine::NotSupportedError("EffectResolver::SumBuffValues is not built yet");
}

float EffectResolver::SumDebuffValues(const std::string&, const std::vector<std::string>&) {
  throw Engine::NotSupportedError("EffectResolver::SumDebuffValues is not built yet");
}

float EffectResolver::ParamOrDefault(const EntryPtr&, float) {
  throw Engine::NotSupportedError("EffectResolver::ParamOrDefault is not built yet");
}

float EffectResolver::BurnPercent(const EntryPtr&) {
  throw Engine::NotSupportedError("EffectResolver::BurnPercent is not built yet");
}

std::int64_t EffectResolver::RandomReducedPoolAmount(std::int64_t, float) {
  throw Engine::NotSupportedError("EffectResolver::RandomReducedPoolAmount is not built yet");
}

std::int64_t EffectResolver::ReducedPoolAmount(std::int64_t, float, std::int32_t) {
  throw Engine::NotSupportedError("EffectResolver::ReducedPoolAmount is not built yet");
}

float EffectResolver::AddSkillChanceBonus(const Unit&, float) {
  throw Engine::NotSupportedError("EffectResolver::AddSkillChanceBonus is not built yet");
}

std::int64_t EffectResolver::DrainPoolAll(Unit&, std::int64_t) {
  throw Engine::NotSupportedError("EffectResolver::DrainPoolAll is not built yet");
}

void EffectResolver::DrainPoolForGroupSkill(Unit&, const Data::SkillRecord&) {
  throw Engine::NotSupportedError("EffectResolver::DrainPoolForGroupSkill is not built yet");
}

void EffectResolver::PurifyHeal(Unit&, float) {
  throw Engine::NotSupportedError("EffectResolver::PurifyHeal is not built yet");
}

}  // namespace Tarv::Game
