#include "Tarv.Core/DisplayRecord.h"

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Core/LevelScaling.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"

namespace Tarv::Core {

DisplayRecord DisplayRecord::FromDefinition(const Engine::Ref<Data::DataDefinition>& definition,
                                            std::optional<std::int64_t> shownValue,
                                            std::optional<std::int64_t> level) {
  DisplayRecord record;
  if (!definition) return record;
  const Data::DataDefinition& d = *definition;

  std::optional<std::string> description = d.Description;
  if (const auto* kind1 = dynamic_cast<const Data::DefinitionKind1*>(&d)) {
    record.Number1 = kind1->Number1;
  } else if (const auto* kind6 = dynamic_cast<const Data::DefinitionKind6*>(&d)) {
    record.Number1 = kind6->Number1;
    record.Number2 = kind6->Number2;
    record.Number3 = kind6->Number3;
    description = LevelScaling::FillDescription(definition.As<Data::DefinitionKind6>(),
                                                level.value_or(d.Value));
  }
  if (const auto* kind5 = dynamic_cast<const Data::DefinitionKind5*>(&d)) {
    record.FlagA = kind5->Subkind == CoreRecordTexts::kSubkind1;
    record.FlagC = kind5->Subkind == CoreRecordTexts::kSubkind2;
  }

  record.Icon = d.Icon;
  record.Image2 = d.Image2;
  record.Extra = d.Extra;
  record.Value = d.Value;
  record.Title = d.Name;
  record.AssetKey = Data::DataDefinition::GetAssetKey(definition);
  record.Category = Data::DataDefinition::GetKindLabel(definition);
  record.Description = std::move(description);
  record.ShownValue = shownValue.value_or(record.Number2);
  return record;
}

}  // namespace Tarv::Core
