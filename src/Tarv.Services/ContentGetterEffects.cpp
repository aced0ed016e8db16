#include "Tarv.Services/ContentGetters.h"
#include "Tarv.Services/PreparedLoad.h"
#include "Tarv.Services/ServicesTexts.h"

namespace Tarv::Services {

auto ContentGetters::GetSkillPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return detail::PreparedLoad<Engine::GameObject>(PrefabKey(ServicesTexts::kSkillPrefix, id));
}

auto ContentGetters::GetSkillEffectPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return detail::PreparedLoad<Engine::GameObject>(PrefabKey(ServicesTexts::kSkillEffectPrefix, id));
}

}  // namespace Tarv::Services
