#include "Tarv.Data/DataDefinition.h"

#include <typeinfo>

#include "Tarv.Data/CatalogItemDefinition.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind10.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Data/DefinitionKind8.h"
#include "Tarv.Data/DefinitionKind9.h"
#include "Tarv.Data/PresetItemDefinition.h"
#include "Tarv.Data/WrappedItemDefinition.h"

namespace Tarv::Data {
namespace {

template <class Kind>
bool Is(const DataDefinition& definition) {
  return dynamic_cast<const Kind*>(&definition) != nullptr;
}

std::string_view KindLabel(const DataDefinition& d) {
  if (Is<DefinitionKind1>(d)) return DataTexts::kCategory1;
  if (Is<DefinitionKind2>(d)) return DataTexts::kCategory2;
  if (Is<DefinitionKind3>(d)) return DataTexts::kCategory3;
  if (Is<DefinitionKind4>(d)) return DataTexts::kCategory4;
  if (Is<DefinitionKind5>(d)) return DataTexts::kCategoryDefault;
  if (Is<DefinitionKind6>(d)) return DataTexts::kCategory5;
  if (Is<DefinitionKind7>(d)) return DataTexts::kCategory6;
  if (Is<DefinitionKind8>(d)) return DataTexts::kCategory7;
  if (Is<DefinitionKind9>(d)) return DataTexts::kCategory8;
  if (Is<DefinitionKind10>(d)) return DataTexts::kCategory9;
  // The run-time item classes are final, so the exact type is the test.
  const std::type_info& type = typeid(d);
  if (type == typeid(CatalogItemDefinition)) return DataTexts::kCategoryCatalog;
  if (type == typeid(PresetItemDefinition)) return DataTexts::kCategoryPreset;
  if (type == typeid(WrappedItemDefinition)) return DataTexts::kCategoryWrapped;
  return DataTexts::kCategoryDefault;
}

}  // namespace

std::string DataDefinition::GetKindLabel(const Engine::Ref<DataDefinition>& definition) {
  if (!definition) return std::string(DataTexts::kCategoryDefault);
  return std::string(KindLabel(*definition));
}

std::optional<std::string> DataDefinition::GetAssetKey(
    const Engine::Ref<DataDefinition>& definition) {
  if (!definition) return std::nullopt;
  const DataDefinition& d = *definition;
  if (!Is<DefinitionKind6>(d) && !Is<DefinitionKind1>(d) && !Is<DefinitionKind2>(d) &&
      !Is<DefinitionKind4>(d)) {
    return std::nullopt;
  }
  if (!d.Asset || !d.Asset->RuntimeKeyIsValid()) return std::nullopt;
  return d.Asset->RuntimeKey();
}

bool DataDefinition::IsCategoryA(const DataDefinition& definition) {
  return definition.Category == DataTexts::kCategoryA;
}

bool DataDefinition::IsCategoryB(const DataDefinition& definition) {
  return definition.Category == DataTexts::kCategoryB;
}

}  // namespace Tarv::Data
