/*
 * Turns a stage declaration into a running script. Init applies the markers, fills the option
 * lists, chooses a plan and registers one handler per step of it; the runner calls those handlers
 * later. A step either starts its encounter at once or shows OptionsA first and starts the
 * encounter from a continuation. Steps and signal texts are referenced rather than copied, so the
 * declaration must outlive the script and its pending continuations.
 */
#include "Tarv.DataGame/StageScripts/DeclaredChoiceScript.h"

#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"

namespace Tarv::DataGame {

namespace {

// Called only for the two controller hooks, so a declaration without them can run Init while slot
// 0 is empty.
Core::IBattleControllerSlot& Controller(const StageScriptDeclaration& declaration) {
  Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get();
  if (controller == nullptr) {
    throw Engine::NullReferenceError(std::string(declaration.Name) +
                                     ".Init: no battle controller in slot 0");
  }
  return *controller;
}

std::vector<std::string> KeyList(std::span<const std::string_view> keys) {
  return std::vector<std::string>(keys.begin(), keys.end());
}

}  // namespace

Engine::Ref<Engine::GameObject> DeclaredChoiceScript::VisualFor(EntryVisual visual) const {
  // The array order must match the numbering of EntryVisual: 0 is DefaultVisual and 3 is Visual3.
  // A value of 10 or more fails with the same error as an empty field.
  const Engine::Ref<Engine::GameObject>* fields[] = {&DefaultVisual, &Visual1, &Visual2, &Visual3,
                                                     &Visual4,       &Visual5, &Visual6, &Visual7,
                                                     &Visual8,       &Visual9};
  const auto index = static_cast<std::size_t>(visual);
  if (index >= std::size(fields) || !*fields[index]) {
    throw Engine::NullReferenceError(
        std::string(Declaration().Name) + ": the visual field " +
        (index == 0 ? std::string("DefaultVisual") : "Visual" + std::to_string(index)) +
        " is not set");
  }
  return *fields[index];
}

Engine::Ref<Engine::GameObject> DeclaredChoiceScript::MarkerAt(std::uint8_t number) const {
  const Engine::Ref<Engine::GameObject>* fields[] = {&Marker1, &Marker2, &Marker3};
  // Markers count from 1, so 2 reads fields[1]; 0 is rejected before it can index below the array.
  if (number < 1 || number > std::size(fields) || !*fields[number - 1]) {
    throw Engine::NullReferenceError(std::string(Declaration().Name) + ": the marker field Marker" +
                                     std::to_string(number) + " is not set");
  }
  return *fields[number - 1];
}

void DeclaredChoiceScript::ApplyMarkers(std::span<const MarkerToggle> toggles) {
  for (const MarkerToggle& toggle : toggles) MarkerAt(toggle.Marker)->SetActive(toggle.Active);
}

void DeclaredChoiceScript::AddEntries(const ChoiceOptionListPtr& list,
                                      std::span<const EntryDecl> entries) {
  for (const EntryDecl& entry : entries) {
    AddChoice(list, std::string(entry.Text), VisualFor(entry.Visual), entry.Layout);
  }
}

void DeclaredChoiceScript::Init(ChoiceSink* sink) {
  const StageScriptDeclaration& declaration = Declaration();
  if (declaration.Plans.empty()) {
    throw Engine::InvalidOperationError(std::string(declaration.Name) + ": no step plan");
  }
  // An unset marker throws here, before the base Init stores the sink, resets CurrentStep or hides
  // the effect objects.
  ApplyMarkers(declaration.BeforeInit);
  ChoiceScript::Init(sink);

  const bool twoPlans = declaration.Plans.size() > 1;
  const bool flag = Managers::SessionValues::FixedKindLaunch();
  // With more than one plan, the first is used when FixedKindLaunch is true and the second
  // otherwise. A single plan has index 0 whatever the flag says.
  const PlanDecl& plan = declaration.Plans[twoPlans && !flag ? 1 : 0];
  // GuardFlags and ControllerHookB are honoured only for a single plan; a declaration with two
  // plans passes them by.
  if (!twoPlans) {
    if (plan.StepCount) StepCount = *plan.StepCount;
    if (declaration.Hook == InitHook::GuardFlags) {
      Managers::SessionValues::SetGuardedBattle(true);
      Managers::SessionValues::SetGuardReleased(false);
    } else if (declaration.Hook == InitHook::ControllerHookB) {
      Controller(declaration).StageHookB();
    }
  }
  AddEntries(OptionsA, declaration.OptionsA);
  AddEntries(OptionsD, declaration.OptionsD);
  AddEntries(OptionsB, declaration.OptionsB);
  if (!declaration.EntriesLog.empty()) {
    Engine::Debug::LogFormat(declaration.EntriesLog, flag ? "True" : "False");
  }
  if (twoPlans && plan.StepCount) StepCount = *plan.StepCount;
  // The plan's own entries come after the declaration's common ones, so the panel list has the
  // common lines first.
  AddEntries(OptionsA, plan.ExtraOptionsA);
  if (declaration.TitleKey) SetTitleKey(std::string(*declaration.TitleKey));

  // The handlers are kept by the script itself, so they hold it weakly; a step that runs
  // holds it strongly from there on (its continuation may outlive the stage).
  const std::weak_ptr<DeclaredChoiceScript> self =
      std::static_pointer_cast<DeclaredChoiceScript>(shared_from_this());
  for (const StepDecl& step : plan.Steps) {
    // Points into the declaration's step table, so the handler sees the declared step itself and
    // not a copy.
    const StepDecl* declared = &step;
    Handlers.push_back({[self, declared] {
      const std::shared_ptr<DeclaredChoiceScript> script = self.lock();
      if (!script) throw Engine::NullReferenceError("stage script step: the script is gone");
      script->RunStep(*declared);
    }});
  }
  if (!declaration.StepsLog.empty()) {
    Engine::Debug::LogFormat(declaration.StepsLog, Handlers.size(), StepCount);
  }
  // This hook runs last, once the entries and handlers are in place. Settings is required for this
  // hook alone.
  if (declaration.Hook == InitHook::ControllerHookAOnFlag) {
    if (!Settings) {
      throw Engine::NullReferenceError(std::string(declaration.Name) +
                                       ".Init: the Settings field is not set");
    }
    if (Settings->ControllerFlag) Controller(declaration).StageHookA();
  }
}

void DeclaredChoiceScript::RunStep(const StepDecl& step) {
  if (!step.FirstLog.empty()) Engine::Debug::Log(step.FirstLog);
  ApplyMarkers(step.Markers);
  // The runner picks handler CurrentStep - 1 after adding 1, so the number stored here decides
  // what runs next. Number 2 leads to 3 at the next advance, which is handler index 2.
  CurrentStep = step.Number;
  if (step.Shape == StepShape::Encounter) {
    const std::vector<std::string> keys = KeyList(step.Keys);
    // The sink is looked up before the signal is published, so a missing or destroyed sink throws
    // without announcing an encounter.
    ChoiceSink& sink = Sink("step");
    if (!step.Signal.empty()) Core::TypeEventBus::Publish(ScriptSignal{std::string(step.Signal)});
    sink.StartEncounter(keys);
    return;
  }
  // Without the clear, the step's entries are added behind whatever OptionsA still holds, such as
  // the entries from Init.
  if (step.ClearOptionsA) OptionsA->clear();
  std::vector<std::string> keys = KeyList(step.Keys);
  AddEntries(OptionsA, step.Entries);
  if (!step.ContinuationLog.empty()) Engine::Debug::Log(step.ContinuationLog);
  const std::shared_ptr<DeclaredChoiceScript> script =
      std::static_pointer_cast<DeclaredChoiceScript>(shared_from_this());
  const std::string_view signal = step.Signal;
  // The continuation owns the script and the keys because it may run much later. It asks for the
  // sink again instead of keeping a reference, so a stage that ended meanwhile gives an error
  // rather than a call on a destroyed object.
  Sink("step").ShowOptionsThen([script, keys = std::move(keys), signal] {
    if (!signal.empty()) Core::TypeEventBus::Publish(ScriptSignal{std::string(signal)});
    script->Sink("continuation").StartEncounter(keys);
  });
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::DeclaredChoiceScript)
