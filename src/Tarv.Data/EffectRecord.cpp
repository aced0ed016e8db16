#include "Tarv.Data/EffectRecord.h"

#include <utility>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.Data/EffectDefinition.h"
#include "engine/runtime/NumberFormat.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::Data {
namespace Keys = Config::BattleKeys;

EffectRecord::EffectRecord(std::string key, std::int32_t turns, float value, float chance,
                           std::int32_t extraA, std::int32_t extraB, std::string params,
                           std::string tag)
    : Value(value),
      Chance(chance),
      Params(std::move(params)),
      Turns(turns),
      ExtraA(extraA),
      ExtraB(extraB),
      Key(std::move(key)),
      Tag(std::move(tag)) {}

namespace {

void ApplyItem(EffectRecord& record, std::string_view rawItem) {
  const std::string item = Engine::Utf8::Trim(rawItem);
  // Lengths count UTF-16 units; only an ASCII letter followed by ':' selects a field, so a
  // byte test of the first two characters is exact.
  if (Engine::Utf8::Utf16Length(item) < 3 || item.size() < 2 || item[1] != ':') return;
  const char letter = Engine::Utf8::ToUpperInvariant(item.substr(0, 1))[0];
  const std::string_view number = std::string_view(item).substr(2);
  switch (letter) {
    case 'A':
      if (auto value = Engine::NumberFormat::TryParseFloat(number)) record.Value = *value;
      break;
    case 'C':
      if (auto value = Engine::NumberFormat::TryParseFloat(number)) record.Chance = *value;
      break;
    case 'D':
      if (auto value = Engine::NumberFormat::TryParseInt32(number)) record.Turns = *value;
      break;
    default:
      break;
  }
}

}  // namespace

EffectRecord EffectRecord::Parse(std::optional<std::string_view> text) {
  EffectRecord record;
  record.Key = std::string(Keys::EmptyText);
  record.Params = std::string(Keys::EmptyText);
  record.Tag = std::string(Keys::EmptyText);
  if (!text || text->empty()) return record;
  std::string_view rest = *text;
  while (true) {
    const auto comma = rest.find(',');
    ApplyItem(record, rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return record;
}

std::optional<EffectRecordList> EffectRecord::FromDefinitions(
    const std::vector<Engine::Ref<EffectDefinition>>* definitions) {
  if (definitions == nullptr) return std::nullopt;
  return FromDefinitions(*definitions);
}

EffectRecordList EffectRecord::FromDefinitions(
    const std::vector<Engine::Ref<EffectDefinition>>& definitions) {
  EffectRecordList records;
  records.reserve(definitions.size());
  for (const Engine::Ref<EffectDefinition>& definition : definitions) {
    const EffectDefinition* live = definition.Get();
    if (live == nullptr) {
      Engine::Debug::LogWarning(Keys::WarnMissingEffectDefinition);
      continue;
    }
    records.push_back(std::make_shared<EffectRecord>(live->Key, live->Turns, live->Value,
                                                     live->Chance, live->ExtraA, live->ExtraB,
                                                     live->Params, live->Tag));
  }
  return records;
}

}  // namespace Tarv::Data
