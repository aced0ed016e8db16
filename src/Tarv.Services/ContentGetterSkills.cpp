/*
 * Loads an item's skill set by its definition key straight through the asset cache, without
 * rejecting a none id first.
 */
#include "Tarv.Services/ContentGetters.h"

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::Services {

auto ContentGetters::GetItemSkillsDefinitionAsync(Id id) -> Load<ItemSkillsDefinition> {
  return Core::AssetCache::LoadAsync<ItemSkillsDefinition>(
      DefinitionKey(ServicesTexts::kItemSkillsPrefix, id));
}

}  // namespace Tarv::Services
