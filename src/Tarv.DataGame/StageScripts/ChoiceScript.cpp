/*
 * Holds the state and default behaviour shared by the encounter scripts: the entry lists, the sink
 * and the enemy override table. Init has to run before a step asks for the sink, and the sink
 * lookup checks on each call that it was set and has not been destroyed.
 */
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"

#include <string>
#include <utility>

#include "engine/runtime/Errors.h"

namespace Tarv::DataGame {

// EnemyOverrides starts as an empty table rather than null, so ApplyEnemyOverride works before a
// screen supplies its own.
ChoiceScript::ChoiceScript()
    : OptionsA(std::make_shared<ChoiceOptionList>()),
      OptionsB(std::make_shared<ChoiceOptionList>()),
      OptionsC(std::make_shared<ChoiceOptionList>()),
      OptionsD(std::make_shared<ChoiceOptionList>()),
      EnemyOverrides(std::make_shared<EnemyOverrideMap>()) {}

ChoiceSink& ChoiceScript::Sink(const char* step) const {
  if (sink_ == nullptr) {
    throw Engine::NullReferenceError(std::string("ChoiceScript.") + step +
                                     ": the script has no sink (Init has not run)");
  }
  // IsAssigned tells a handle that never had an object from one whose object is gone. Without it,
  // a sink that is not an engine object would be reported as destroyed.
  if (sinkLife_.IsAssigned() && !sinkLife_) {
    throw Engine::NullReferenceError(std::string("ChoiceScript.") + step +
                                     ": the script's sink was destroyed");
  }
  return *sink_;
}

std::shared_ptr<ReportParams> ChoiceScript::ReportValue() { return nullptr; }

void ChoiceScript::Init(ChoiceSink* sink) {
  sink_ = sink;
  // The cast gives null for a sink that is not an engine object; sinkLife_ then stays unassigned
  // and Sink skips the liveness check.
  sinkLife_ = Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(sink));
  CurrentStep = 0;
  if (HiddenOnInitA) HiddenOnInitA->GetGameObject()->SetActive(false);
  if (HiddenOnInitB) HiddenOnInitB->GetGameObject()->SetActive(false);
}

void ChoiceScript::AddChoice(const ChoiceOptionListPtr& list, std::string text,
                             Engine::Ref<Engine::GameObject> visual, std::int32_t layout) {
  ChoiceOption option{std::move(text), layout, std::move(visual)};
  if (!list) throw Engine::NullReferenceError("ChoiceScript.AddChoice: no list");
  list->push_back(std::move(option));
}

void ChoiceScript::ClearOptionsA() { OptionsA->clear(); }

std::shared_ptr<EnemyDefinition> ChoiceScript::ApplyEnemyOverride(
    const std::shared_ptr<EnemyDefinition>& definition) const {
  if (!definition)
    throw Engine::NullReferenceError("ChoiceScript.ApplyEnemyOverride: no definition");
  if (!EnemyOverrides) {
    throw Engine::NullReferenceError("ChoiceScript.ApplyEnemyOverride: no override table");
  }
  const auto found = EnemyOverrides->find(definition->Key);
  // A key mapped to null counts as no override, and the definition comes back unchanged.
  if (found == EnemyOverrides->end() || !found->second) return definition;
  const EnemyDefinition& source = *found->second;
  // Writes into the caller's own record, so every holder of that pointer sees the new values. A 0
  // in the override is copied too.
  definition->FirstValue = source.FirstValue;
  definition->Speed = source.Speed;
  definition->MaxHp = source.MaxHp;
  definition->FurtherA = source.FurtherA;
  definition->FurtherD = source.FurtherD;
  definition->LargeA = source.LargeA;
  definition->LargeB = source.LargeB;
  definition->LargeC = source.LargeC;
  definition->LargeD = source.LargeD;
  definition->LargeE = source.LargeE;
  // The pointer is shared, not the strings copied: a later change to the override's list also
  // shows in the definition.
  if (source.List) definition->List = source.List;
  return definition;
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ChoiceScript)
