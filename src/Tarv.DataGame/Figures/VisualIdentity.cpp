/*
 * Resolves what a visual represents by probing its components in a fixed order: a summon view with
 * a definition first, then a unit behaviour with settings. The id lookup and the sprite lookup
 * follow the same order, so for one object both answer from the same kind of source. The id lookup
 * alone has a last resort, the object's name. The variant key is built from strings and needs no
 * object.
 */
#include "Tarv.DataGame/Figures/VisualIdentity.h"

#include <string_view>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/SummonActionView.h"
#include "Tarv.DataGame/Battle/SummonDefinition.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::DataGame::VisualIdentity {

namespace Keys = Config::BattleKeys;

namespace {

void Require(const Engine::Ref<Engine::GameObject>& visual) {
  if (!visual) throw Engine::ArgumentNullError("VisualIdentity: no visual object");
}

// Removes every occurrence, not just one at the end. The search resumes at the erase point, so
// with suffix S the name "ImpSS" loses both and becomes "Imp".
std::string WithoutCloneSuffix(std::string name) {
  const std::string_view suffix = Keys::CloneSuffix;
  for (std::size_t at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at)) {
    name.erase(at, suffix.size());
  }
  return Engine::Utf8::Trim(name);
}

}  // namespace

std::string GetContentId(const Engine::Ref<Engine::GameObject>& visual) {
  Require(visual);
  if (Engine::Ref<SummonActionView> view = visual->GetComponent<SummonActionView>()) {
    // A view without a definition does not end the lookup; the unit behaviour is tried next.
    if (Engine::Ref<SummonDefinition> definition = view->Definition()) return definition->Id;
  }
  if (Engine::Ref<UnitBehaviour> behaviour = visual->GetComponent<UnitBehaviour>()) {
    if (Engine::Ref<EnemyStatsSource> settings = behaviour->Settings()) return settings->Key;
  }
  return WithoutCloneSuffix(visual->Name());
}

std::vector<Engine::AssetReference> GetVariantSprites(
    const Engine::Ref<Engine::GameObject>& visual) {
  Require(visual);
  if (Engine::Ref<SummonActionView> view = visual->GetComponent<SummonActionView>()) {
    if (Engine::Ref<SummonDefinition> definition = view->Definition()) {
      return definition->VariantSprites;
    }
  }
  if (Engine::Ref<UnitBehaviour> behaviour = visual->GetComponent<UnitBehaviour>()) {
    if (Engine::Ref<EnemyStatsSource> settings = behaviour->Settings()) {
      return settings->VariantSprites;
    }
  }
  return {};
}

std::optional<std::string> MakeVariantKey(const std::optional<std::string>& id,
                                          const std::optional<std::string>& variant) {
  if (Engine::Utf8::IsNullOrWhiteSpace(id) || Engine::Utf8::IsNullOrWhiteSpace(variant)) {
    return std::nullopt;
  }
  // The id is not trimmed: id " a" and variant " b " give the prefix, " a", the separator and "b".
  return std::string(Keys::SummonContentPrefix) + *id + std::string(Keys::VariantKeySeparator) +
         Engine::Utf8::Trim(*variant);
}

}  // namespace Tarv::DataGame::VisualIdentity
