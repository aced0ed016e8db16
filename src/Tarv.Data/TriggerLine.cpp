#include "Tarv.Data/TriggerLine.h"

#include <cmath>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/SkillRecord.h"
#include "Tarv.Libs/RandomUtil.h"
#include "engine/runtime/NumberFormat.h"

namespace Tarv::Data {
namespace Keys = Config::BattleKeys;
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

std::int32_t IntOrZero(std::string_view text) {
  return Engine::NumberFormat::TryParseInt32(text).value_or(0);
}

float FloatOrZero(std::string_view text) {
  return Engine::NumberFormat::TryParseFloat(text).value_or(0.0f);
}

}  // namespace

std::optional<TriggerLine> TriggerLine::Parse(std::optional<std::string_view> text) {
  if (!text || text->empty() || *text == Keys::NoneMarker) return std::nullopt;
  const std::vector<std::string_view> parts = Split(*text, '|');
  if (parts.size() < 7) return std::nullopt;
  TriggerLine line;
  line.Kind = std::string(parts[0]);
  line.Target = std::string(parts[6]);
  line.Turns = IntOrZero(parts[1]);
  line.Mode = IntOrZero(parts[2]);
  line.Value = std::fabs(FloatOrZero(parts[3]));
  line.TriggerChance = FloatOrZero(parts[4]);
  line.Chance = FloatOrZero(parts[5]);
  if (parts.size() >= 8 && !parts[7].empty()) {
    std::vector<std::string> types;
    for (std::string_view item : Split(parts[7], ',')) types.emplace_back(item);
    line.SkillTypes = std::move(types);
  }
  return line;
}

std::int32_t TriggerLine::TypeCode(std::optional<std::string_view> typeKey) {
  return SkillRecord::TypeIndexOf(typeKey);
}

std::string TriggerLine::SkillTypeCodesText() const {
  if (!HasSkillTypes()) return std::string(Keys::EmptyText);
  std::string text;
  for (std::size_t i = 0; i < SkillTypes->size(); ++i) {
    if (i > 0) text += Keys::CodeListSeparator;
    text += Engine::NumberFormat::ToString(TypeCode((*SkillTypes)[i]));
  }
  return text;
}

bool TriggerLine::AllowsSkillType(std::optional<std::string_view> typeKey) const {
  if (!HasSkillTypes()) return true;
  if (!typeKey || typeKey->empty()) return false;
  for (const std::string& type : *SkillTypes) {
    if (type == *typeKey) return true;
  }
  return false;
}

bool TriggerLine::HasTarget() const { return !Target.empty() && Target != Keys::NoneMarker; }

bool TriggerLine::RollTriggerChance(Engine::RandomStream& stream) const {
  return Libs::RandomUtil::RollPercent(stream, TriggerChance);
}

bool TriggerLine::RollChance(Engine::RandomStream& stream) const {
  return Libs::RandomUtil::RollPercent(stream, Chance);
}

}  // namespace Tarv::Data
