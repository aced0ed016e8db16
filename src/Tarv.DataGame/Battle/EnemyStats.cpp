/*
 * Builds an enemy's stats record along two paths: from a content source, copied field by field
 * with two caller flags, or from a data record. The data path runs through ApplyFrom, which can
 * also overwrite a record already in use. A separate lookup finds a source's texts by key.
 */
#include "Tarv.DataGame/Battle/EnemyStats.h"

#include <algorithm>

#include "engine/runtime/Utf8.h"

namespace Tarv::DataGame {
namespace {

bool IsBlank(std::string_view text) { return Engine::Utf8::IsNullOrWhiteSpace(text); }

}  // namespace

// Null entries and blank texts are passed over without ending the scan, so with a duplicated key
// the first non-blank text wins. The fallback comes back as given, even if blank.
std::string EnemyStatsSource::FindText(std::string_view key, std::string_view fallback) const {
  for (const auto& entry : Texts) {
    if (entry && entry->Key == key && !IsBlank(entry->Text)) return entry->Text;
  }
  return std::string(fallback);
}

std::shared_ptr<EnemyStats> EnemyStats::FromSource(const EnemyStatsSource& source, bool statsFlag,
                                                   bool useRotation) {
  auto stats = std::make_shared<EnemyStats>();
  stats->Key = source.Key;
  stats->DisplayName = source.DisplayName;
  stats->ExtraA = source.ExtraA;
  stats->Level = source.Level;
  stats->Speed = source.Speed;
  stats->MaxHp = source.MaxHp;
  stats->MaxEnergy = source.MaxEnergy;
  stats->ExtraB = source.ExtraB;
  stats->ExtraC = source.ExtraC;
  stats->BaseValue = source.BaseValue;
  stats->ExtraD = source.ExtraD;
  stats->ExtraE = source.ExtraE;
  stats->FlagA = source.FlagA;
  stats->FlagB = source.FlagB;
  stats->RecoveryChance = source.StatA;
  stats->ReflectChance = source.StatB;
  // The record declares the critical chance before the evasion chance; the source keeps
  // evasion third and critical fourth.
  stats->EvasionChance = source.StatC;
  stats->CritChance = source.StatD;
  stats->Accuracy = source.StatE;
  stats->StatsFlag = statsFlag;
  stats->UseRotation = useRotation;
  return stats;
}

std::shared_ptr<EnemyStats> EnemyStats::FromData(const EnemyStatsData& data) {
  auto stats = std::make_shared<EnemyStats>();
  stats->Key = data.Key;
  stats->ApplyFrom(data);
  return stats;
}

// Key, the names, extras and flags stay as they were, since only the fields assigned here change.
void EnemyStats::ApplyFrom(const EnemyStatsData& data) {
  Level = data.Level;
  // Without a speed in the data, the current one stays: 12 remains 12, not 0.
  if (data.Speed) Speed = *data.Speed;
  MaxHp = data.MaxHp;
  MaxEnergy = data.MaxEnergy;
  BaseValue = data.BaseValue;
  RecoveryChance = data.StatA;
  ReflectChance = data.StatB;
  EvasionChance = data.StatC;
  CritChance = data.StatD;
  Accuracy = data.StatE;
  // An absent list keeps the current traits, while a present but empty one clears them.
  if (data.Traits) {
    std::vector<EnemyTrait> traits;
    traits.reserve(data.Traits->size());
    for (const auto& pair : *data.Traits) traits.push_back(EnemyTrait{pair.Chance, pair.Key});
    Traits = std::move(traits);
  }
}

}  // namespace Tarv::DataGame
