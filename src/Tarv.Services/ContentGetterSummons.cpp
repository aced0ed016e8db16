/*
 * Loads a summon's definition and its visual prefab, both through the prepared load; the two keys
 * share one prefix and id and differ only in shape.
 */
#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/PreparedLoad.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::Services {

auto ContentGetters::GetSummonDefinitionAsync(Id id) -> Load<OtherDefinition> {
  return detail::PreparedLoad<OtherDefinition>(DefinitionKey(ServicesTexts::kSummonPrefix, id));
}

auto ContentGetters::GetSummonPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return detail::PreparedLoad<Engine::GameObject>(PrefabKey(ServicesTexts::kSummonPrefix, id));
}

}  // namespace Tarv::Services
