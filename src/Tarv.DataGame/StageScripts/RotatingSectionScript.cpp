/*
 * Runs a stage that shows one of its rotation objects at a time and deals random section keys to
 * the units' action sets. Init shows the first object, runs the declared Init and starts a
 * coroutine; each timed pass switches the object, then deals new keys. A callback is also set as
 * OnRotate for the runner to call. The random draws share one static source, which can be
 * replaced.
 */
#include "Tarv.DataGame/StageScripts/RotatingSectionScript.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetBase.h"
#include "Tarv.DataGame/ActionSets/ActionSetKeys.h"
#include "Tarv.DataGame/ActionSets/ActionSetSections.h"
#include "Tarv.DataGame/StageScripts/StageScriptDeclarations.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::DataGame {

namespace {

// Returns the pointer by reference so that the setter can assign it. The stream is not owned and
// must stay alive while it is set; null selects the engine's own generator.
Engine::RandomStream*& RandomSource() {
  static Engine::RandomStream* source = nullptr;
  return source;
}

float DrawValue() { return RandomSource() ? RandomSource()->Value() : Engine::Random::Value(); }

std::int32_t DrawRange(std::int32_t min, std::int32_t max) {
  return RandomSource() ? RandomSource()->Range(min, max) : Engine::Random::Range(min, max);
}

Core::IBattleControllerSlot& Controller(const char* step) {
  Core::IBattleControllerSlot* controller = Core::SceneReferenceRegistry::GetSlot0().Get();
  if (controller == nullptr) {
    throw Engine::NullReferenceError(std::string("RotatingSectionScript.") + step +
                                     ": no battle controller in slot 0");
  }
  return *controller;
}

Engine::Ref<Engine::GameObject> ObjectAt(const std::vector<Engine::Ref<Engine::GameObject>>& list,
                                         std::int32_t index, const char* step) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    throw Engine::IndexOutOfRangeError(std::string("RotatingSectionScript.") + step +
                                       ": rotation object " + std::to_string(index) + " of " +
                                       std::to_string(list.size()));
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

const StageScriptDeclaration& RotatingSectionScript::Declaration() const {
  return StageScriptDeclarations::kRotatingSectionScript;
}

const std::vector<std::string_view>& RotatingSectionScript::SectionKeyOrder() {
  namespace Keys = ::Tarv::DataGame::ActionSetKeys;
  // The order affects the result: draws are paired with keys in this order, so changing it changes
  // what a given random stream deals.
  static const std::vector<std::string_view> order = {
      Keys::Unlock01, Keys::Unlock05, Keys::Unlock02, Keys::Unlock04, Keys::Unlock03};
  return order;
}

void RotatingSectionScript::SetRandomSourceForTests(Engine::RandomStream* source) {
  RandomSource() = source;
}

void RotatingSectionScript::Init(ChoiceSink* sink) {
  for (const auto& object : RotationObjects) object->SetActive(false);
  // An empty list throws here, before the controller hook and the base Init, so the script gets no
  // sink and starts no loop.
  ObjectAt(RotationObjects, 0, "Init")->SetActive(true);
  CurrentIndex = 0;
  Controller("Init").StageHookA();
  DeclaredChoiceScript::Init(sink);
  StartCoroutine(RotationLoop());
  OnRotate = &RotatingSectionScript::RerollSectionsCallback;
}

// Draws again until the index differs: with 3 objects and index 1, a draw of 1 is repeated and 0
// or 2 is returned. The upper bound of the draw is taken as excluded. With fewer than two objects
// the input comes back, since index 0 of 1 could never find another.
std::int32_t RotatingSectionScript::PickOtherIndex(std::int32_t index) const {
  const auto count = static_cast<std::int32_t>(RotationObjects.size());
  if (count < 2) return index;
  std::int32_t picked = index;
  while (picked == index) picked = DrawRange(0, count);
  return picked;
}

Engine::Coroutine RotatingSectionScript::RotationLoop() {
  for (;;) {
    co_yield Engine::WaitForSeconds(kRotationSeconds);
    // The component may have been destroyed during the wait, so the loop ends before it touches a
    // member.
    if (!Engine::Ref<RotatingSectionScript>(this)) co_return;
    // A single object stays shown: there is no other one to switch to.
    if (RotationObjects.size() >= 2) {
      // A negative index means no object is shown, so there is nothing to hide.
      if (CurrentIndex >= 0) ObjectAt(RotationObjects, CurrentIndex, "rotation")->SetActive(false);
      CurrentIndex = PickOtherIndex(CurrentIndex);
      ObjectAt(RotationObjects, CurrentIndex, "rotation")->SetActive(true);
    }
    RerollSections();
  }
}

void RotatingSectionScript::RerollSections() {
  Core::IBattleControllerSlot& controller = Controller("RerollSections");
  const auto handles = controller.ListUnitHandles();

  std::vector<std::pair<float, std::string_view>> drawn;
  // Sorting by a random value shuffles the keys. Draws of 0.7, 0.2, 0.9, 0.4 and 0.5 give the
  // order Unlock05, Unlock04, Unlock03, Unlock01, Unlock02. Equal draws keep their
  // SectionKeyOrder, because the sort is stable.
  for (std::string_view key : SectionKeyOrder()) drawn.emplace_back(DrawValue(), key);
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  // Only sets with sections take a key: a set without them cannot open one, and would end
  // the rotation for the rest of the stage.
  std::size_t dealt = 0;
  for (const auto& handle : handles) {
    if (!handle) continue;
    const Engine::Ref<Engine::GameObject> object = handle->GetObject();
    if (!object) continue;
    Engine::Ref<ActionSets::ActionSetBase> set = object->GetComponent<ActionSets::ActionSetBase>();
    if (!set || set->Declaration().SectionFields.empty()) continue;
    if (handle->IsInactive()) continue;
    // Only the first three shuffled keys are dealt; the other two sit out this round. A fourth set
    // gets the first key again (3 % 3 is 0). Skipped handles do not advance the count, so they use
    // up no key.
    ActionSets::SelectSection(*set, drawn[dealt % 3].second);
    ++dealt;
  }
}

}  // namespace Tarv::DataGame

// The source is static and outlives any stage, so the reset returns it to null and no replaced
// stream stays in use.
ENGINE_STATIC_RESET("Tarv::DataGame::RotatingSectionScript",
                    { Tarv::DataGame::RotatingSectionScript::SetRandomSourceForTests(nullptr); })

ENGINE_DEFINE_FIELDS(Tarv::DataGame::RotatingSectionScript)
