/*
 * Builds animator controllers, either call by call or from a JSON document, and answers lookups by
 * hash. FromJson walks the document in a fixed order (layer, parameters, states, default state,
 * transitions), because each step resolves names against what the controller already holds. Both
 * ways in end in the same building methods, which turn names into hashes and vector indices and
 * raise the shared revision counter. The reader functions repeat many of those checks beforehand,
 * so that a bad document is reported with the place in it.
 */
#include "engine/anim/AnimatorController.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/internal/AnimationDocumentReader.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/SerializedFields.h"

namespace Engine {
namespace {

// ---- Reading .controller.json ----

class ControllerReader final : public detail::AnimationDocumentReader {
 public:
  explicit ControllerReader(const AnimatorController::AssetResolver& resolver)
      : AnimationDocumentReader(
            resolver,
            "a controller has no local ids to refer to; name clips by {\"guid\": ...}") {}

  // Refuses an empty name while the document position is still known; the building methods would
  // refuse it too, but as an ArgumentError without a place.
  std::string Name(const FieldValue& value) {
    std::string text = Read<std::string>(value);
    if (text.empty()) Fail("the name is empty");
    return text;
  }
};

// Adds the parameters one by one, so the duplicate check below sees the earlier entries of the
// same list. Must run before ReadTransitions, whose conditions look the names up.
void ReadParameters(ControllerReader& reader, const FieldValue& list,
                    AnimatorController& controller) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // Puts the index on the error path for as long as it lives. With the member scopes further
    // down, a bad name in the second entry is reported at parameters[1].name.
    FieldReadContext::Scope scope(reader, i);
    const FieldValue& item = items[i];
    reader.ExpectObject(item);
    std::string name;
    // Fetched before the "name" scope opens, so a missing member is reported at the entry and not
    // at a member that isn't there.
    const FieldValue& nameValue = reader.Need(item, "name");
    {
      FieldReadContext::Scope member(reader, "name");
      name = reader.Name(nameValue);
      for (const auto& existing : controller.Parameters()) {
        if (existing.name == name) reader.Fail("a second parameter '" + name + "'");
      }
    }
    if (const FieldValue* type = item.Find("type")) {
      FieldReadContext::Scope member(reader, "type");
      const std::string text = reader.Read<std::string>(*type);
      // The type may be left out; if given it has to be "bool", as a parameter stores nothing but
      // a bool default.
      if (text != "bool") reader.Fail("unknown parameter type '" + text + "' (only bool is known)");
    }
    bool value = false;
    if (const FieldValue* given = item.Find("default")) {
      FieldReadContext::Scope member(reader, "default");
      value = reader.Read<bool>(*given);
    }
    controller.AddParameter(std::move(name), value);
  }
}

// Needs the layer name to be set already, since AddState hashes it into the full path. An empty
// list is refused, which guarantees a loaded controller has a valid default state index.
void ReadStates(ControllerReader& reader, const FieldValue& list, AnimatorController& controller) {
  const auto& items = reader.List(list);
  if (items.empty()) reader.Fail("a controller needs at least one state");
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    const FieldValue& item = items[i];
    reader.ExpectObject(item);
    std::string name;
    const FieldValue& nameValue = reader.Need(item, "name");
    {
      FieldReadContext::Scope member(reader, "name");
      name = reader.Name(nameValue);
      for (const auto& existing : controller.States()) {
        if (existing.name == name) reader.Fail("a second state '" + name + "'");
      }
    }
    std::shared_ptr<AnimationClip> clip;
    if (const FieldValue* value = item.Find("clip")) {
      FieldReadContext::Scope member(reader, "clip");
      Ref<Object> found = detail::ReadReference(*value, reader);
      // An empty reference leaves the state without a clip, just as a missing "clip" does.
      if (found) {
        // Turns the non-owning reference into a shared_ptr, because the state co-owns its clip.
        // The dynamic cast gives null for an object of another type, which is refused here.
        auto typed = std::dynamic_pointer_cast<AnimationClip>(found->weak_from_this().lock());
        if (typed == nullptr) {
          reader.Fail("the reference points to a " + found->TypeName() + " ('" + found->Name() +
                      "'), not an AnimationClip");
        }
        clip = std::move(typed);
      }
    }
    float speed = 1.0f;
    if (const FieldValue* value = item.Find("speed")) {
      FieldReadContext::Scope member(reader, "speed");
      // Zero and negative speeds pass; only non-finite ones are refused.
      speed = reader.FiniteFloat(*value);
    }
    controller.AddState(std::move(name), std::move(clip), speed);
  }
}

// Answers the name only if the controller already has such a state. Callers therefore run after
// ReadStates, and a forward reference inside the states list cannot arise. Fail does not return,
// so the end of the function is never reached.
std::string StateName(ControllerReader& reader, const FieldValue& value,
                      const AnimatorController& controller) {
  std::string name = reader.Name(value);
  for (const auto& state : controller.States()) {
    if (state.name == name) return name;
  }
  reader.Fail("unknown state '" + name + "'");
}

// Reads each transition completely and checks it before adding it. List order is kept, since
// transitions are appended in the order they are read.
void ReadTransitions(ControllerReader& reader, const FieldValue& list,
                     AnimatorController& controller) {
  const auto& items = reader.List(list);
  for (std::size_t i = 0; i < items.size(); ++i) {
    FieldReadContext::Scope scope(reader, i);
    const FieldValue& item = items[i];
    reader.ExpectObject(item);
    bool anyState = false;
    // Read before "from", because its value decides whether "from" is required or forbidden. An
    // explicit false is the same as leaving it out.
    if (const FieldValue* value = item.Find("anyState")) {
      FieldReadContext::Scope member(reader, "anyState");
      anyState = reader.Read<bool>(*value);
    }
    std::string from;
    if (const FieldValue* value = item.Find("from")) {
      FieldReadContext::Scope member(reader, "from");
      if (anyState) reader.Fail("a transition from any state names no source state");
      from = StateName(reader, *value, controller);
    } else if (!anyState) {
      reader.Fail("needs \"from\" (a state) or \"anyState\": true");
    }
    std::string to;
    const FieldValue& toValue = reader.Need(item, "to");
    {
      FieldReadContext::Scope member(reader, "to");
      to = StateName(reader, toValue, controller);
    }
    std::vector<AnimatorCondition> conditions;
    if (const FieldValue* value = item.Find("conditions")) {
      FieldReadContext::Scope member(reader, "conditions");
      const auto& entries = reader.List(*value);
      for (std::size_t c = 0; c < entries.size(); ++c) {
        FieldReadContext::Scope entryScope(reader, c);
        reader.ExpectObject(entries[c]);
        // The expected value starts as true, so {"parameter": "running"} alone means that running
        // must be true.
        AnimatorCondition condition;
        const FieldValue& parameterValue = reader.Need(entries[c], "parameter");
        {
          FieldReadContext::Scope parameter(reader, "parameter");
          condition.parameter = reader.Name(parameterValue);
          bool known = false;
          // Checked by name here to report the exact entry; Add later looks the parameter up by
          // hash and stores its index.
          for (const auto& existing : controller.Parameters())
            known |= existing.name == condition.parameter;
          if (!known) reader.Fail("unknown parameter '" + condition.parameter + "'");
        }
        if (const FieldValue* wanted = entries[c].Find("value")) {
          FieldReadContext::Scope valueScope(reader, "value");
          condition.value = reader.Read<bool>(*wanted);
        }
        conditions.push_back(std::move(condition));
      }
    }
    std::optional<float> exitTime;
    if (const FieldValue* value = item.Find("exitTime")) {
      // An explicit null counts as no exit time, and so does not satisfy the check below.
      if (!value->IsNull()) {
        FieldReadContext::Scope member(reader, "exitTime");
        exitTime = reader.FiniteFloat(*value);
      }
    }
    // Add has the same rule; failing here reports it at the transition's index in the document.
    if (conditions.empty() && !exitTime) {
      reader.Fail("a transition needs a condition or an exit time");
    }
    if (anyState) {
      controller.AddAnyStateTransition(to, std::move(conditions), exitTime);
    } else {
      controller.AddTransition(from, to, std::move(conditions), exitTime);
    }
  }
}

}  // namespace

// ---- Construction ----

std::shared_ptr<AnimatorController> AnimatorController::Create(std::string name,
                                                               std::string layerName) {
  auto controller = std::make_shared<AnimatorController>();
  controller->SetName(std::move(name));
  // The layer name is fixed from here on, as nothing changes it later. The full path hashes of the
  // states depend on that.
  controller->layerName_ = std::move(layerName);
  return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(std::string_view json,
                                                                 std::string name,
                                                                 const AssetResolver& resolver) {
  const FieldValue document = FieldValue::FromJson(json);
  ControllerReader reader(resolver);
  reader.ExpectObject(document);
  // Stays in force only when "layer" is missing; a layer that is present but empty is an error.
  std::string layer(kDefaultLayerName);
  if (const FieldValue* value = document.Find("layer")) {
    FieldReadContext::Scope scope(reader, "layer");
    layer = reader.Name(*value);
  }
  auto controller = Create(std::move(name), std::move(layer));
  if (const FieldValue* value = document.Find("parameters")) {
    FieldReadContext::Scope scope(reader, "parameters");
    ReadParameters(reader, *value, *controller);
  }
  // Both required members are fetched before either is read, so a missing "defaultState" is
  // reported ahead of any mistake inside the states.
  const FieldValue& states = reader.Need(document, "states");
  const FieldValue& defaultState = reader.Need(document, "defaultState");
  {
    FieldReadContext::Scope scope(reader, "states");
    ReadStates(reader, states, *controller);
  }
  {
    FieldReadContext::Scope scope(reader, "defaultState");
    // Replaces the default that AddState gave to the first state. It counts as an edit too: one
    // parameter, two states, this call and one transition leave the revision at 5.
    controller->SetDefaultState(StateName(reader, defaultState, *controller));
  }
  if (const FieldValue* value = document.Find("transitions")) {
    FieldReadContext::Scope scope(reader, "transitions");
    ReadTransitions(reader, *value, *controller);
  }
  return controller;
}

// ---- Queries ----

std::int32_t AnimatorController::FindState(std::int32_t hash) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].shortNameHash == hash || states_[i].fullPathHash == hash) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

std::int32_t AnimatorController::FindParameter(std::int32_t nameHash) const {
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].nameHash == nameHash) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// Compares clips by object identity, so two states sharing one clip yield one entry, while two
// separate clips with equal names yield two. States without a clip are skipped.
std::vector<Ref<AnimationClip>> AnimatorController::AnimationClips() const {
  std::vector<Ref<AnimationClip>> clips;
  for (const State& state : states_) {
    if (state.clip == nullptr) continue;
    bool seen = false;
    for (const Ref<AnimationClip>& clip : clips) seen |= clip.Get() == state.clip.get();
    if (!seen) clips.emplace_back(state.clip);
  }
  return clips;
}

// ---- Building ----

void AnimatorController::AddParameter(std::string name, bool defaultValue) {
  if (name.empty()) throw ArgumentError("AnimatorController::AddParameter: the name is empty");
  const std::int32_t hash = Animator::StringToHash(name);
  // Duplicates are judged by hash rather than by name, because lookups and conditions find a
  // parameter by its hash alone.
  if (FindParameter(hash) >= 0) {
    throw ArgumentError("AnimatorController::AddParameter: '" + name + "' exists already");
  }
  parameters_.push_back({std::move(name), hash, defaultValue});
  ++revision_;
}

std::int32_t AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                          float speed) {
  if (name.empty()) throw ArgumentError("AnimatorController::AddState: the name is empty");
  if (!std::isfinite(speed)) {
    throw ArgumentError("AnimatorController::AddState: the speed of '" + name +
                        "' is not a finite number");
  }
  for (const State& state : states_) {
    if (state.name == name) {
      throw ArgumentError("AnimatorController::AddState: '" + name + "' exists already");
    }
  }
  State state;
  // Both hashes are taken before the name is moved into the state, as the move leaves the argument
  // unusable.
  state.shortNameHash = Animator::StringToHash(name);
  state.fullPathHash = Animator::StringToHash(layerName_ + "." + name);
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.speed = speed;
  states_.push_back(std::move(state));
  // True only for the first state added, so later ones don't disturb the default or a choice made
  // by SetDefaultState.
  if (defaultState_ < 0) defaultState_ = 0;
  ++revision_;
  return static_cast<std::int32_t>(states_.size() - 1);
}

// Resolves a name to its index or throws; step is the public method to name in the message.
// Indices stay valid because states are only ever appended.
std::int32_t AnimatorController::StateIndex(std::string_view name, const char* step) const {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<std::int32_t>(i);
  }
  throw ArgumentError(std::string(step) + ": no state '" + std::string(name) + "'");
}

void AnimatorController::SetDefaultState(std::string_view name) {
  defaultState_ = StateIndex(name, "AnimatorController::SetDefaultState");
  ++revision_;
}

// Shared end of both kinds of transition. The source index is taken as it is, so callers pass a
// StateIndex result or kAnyState. All checks come before the push_back, so a call that throws
// leaves the transitions and the revision unchanged.
void AnimatorController::Add(std::int32_t from, std::string_view to,
                             std::vector<AnimatorCondition> conditions,
                             std::optional<float> exitTime, const char* step) {
  Transition transition;
  transition.from = from;
  transition.to = StateIndex(to, step);
  if (exitTime && !std::isfinite(*exitTime)) {
    throw ArgumentError(std::string(step) + ": the exit time is not a finite number");
  }
  if (conditions.empty() && !exitTime) {
    throw ArgumentError(std::string(step) + ": a transition needs a condition or an exit time");
  }
  for (const AnimatorCondition& condition : conditions) {
    // Stores the parameter's index in place of its name. With parameters "running" and "grounded"
    // added in that order, a condition on "grounded" becomes index 1.
    const std::int32_t parameter = FindParameter(Animator::StringToHash(condition.parameter));
    if (parameter < 0) {
      throw ArgumentError(std::string(step) + ": no parameter '" + condition.parameter + "'");
    }
    transition.conditions.push_back({parameter, condition.value});
  }
  transition.exitTime = exitTime;
  transitions_.push_back(std::move(transition));
  ++revision_;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions,
                                       std::optional<float> exitTime) {
  const char* step = "AnimatorController::AddTransition";
  // The source is resolved before Add runs, so if both states are unknown the error names the
  // source.
  Add(StateIndex(from, step), to, std::move(conditions), exitTime, step);
}

void AnimatorController::AddAnyStateTransition(std::string_view to,
                                               std::vector<AnimatorCondition> conditions,
                                               std::optional<float> exitTime) {
  Add(kAnyState, to, std::move(conditions), exitTime, "AnimatorController::AddAnyStateTransition");
}

}  // namespace Engine
