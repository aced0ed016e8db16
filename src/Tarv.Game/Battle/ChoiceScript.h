#pragma once
// ChoiceScript: the scripted prompt of a battle stage, as far as the stage flow uses it: an
// ordered list of step handlers walked by a step index, the announcement lines, the stage's
// mode key, an optional after-setup callback, and three overridable operations (the preview
// group, taking the data sink, the completion of an opponent visual load). The full prompt
// system derives from it.
// Owned by: its GameObject (beside the stage flow). Thread: main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::Game {

// What the script hands its opponents to: the stage flow starts the battle with one to three
// opponent keys.
class StageDataSink {
 public:
  virtual ~StageDataSink() = default;
  virtual void StartBattle(const std::vector<std::string>& opponentKeys) = 0;
};

class ChoiceScript : public Engine::Behaviour {
  ENGINE_COMPONENT(ChoiceScript, Engine::Behaviour)

 public:
  // A step of the script; a step without a callback does nothing when reached.
  struct StepHandler {
    std::function<void()> callback;
  };

  std::int32_t StepIndex() const { return stepIndex_; }
  void SetStepIndex(std::int32_t index) { stepIndex_ = index; }
  std::vector<StepHandler>& Steps() { return steps_; }
  // The first option list: the announcement lines.
  std::vector<std::string>& Announcements() { return announcements_; }
  // The stage definition's mode key (how the player's party is shown).
  const std::string& ModeKey() const { return modeKey_; }
  void SetModeKey(std::string key) { modeKey_ = std::move(key); }
  // Run after both sides were handed to the battle controller; may be empty.
  std::function<void()> afterSetup;

  // The matchup preview's group object, or none (the default).
  virtual Engine::Ref<Engine::GameObject> PreviewGroup() { return {}; }
  // Initialisation with the data sink: the walk starts again from step 0.
  virtual void SetDataSink(StageDataSink* sink) {
    sink_ = sink;
    stepIndex_ = 0;
  }
  // Handed to every opponent visual load as its completion.
  virtual void OnOpponentVisualLoaded() {}

  StageDataSink* DataSink() const { return sink_; }

 private:
  std::int32_t stepIndex_ = 0;
  std::vector<StepHandler> steps_;
  std::vector<std::string> announcements_;
  std::string modeKey_;
  StageDataSink* sink_ = nullptr;
};

}  // namespace Tarv::Game
