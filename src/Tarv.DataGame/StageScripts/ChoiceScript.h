#pragma once
// ChoiceScript: the base of a scripted stage's encounter script. A script declares the
// dialogue entries the announcement panel shows around the stage's battles and registers one
// handler per step; the stage runner calls Init with itself as the sink, then runs handler
// CurrentStep - 1 at every advance (after adding 1 to CurrentStep) and ends the stage past the
// last one. The closing screens read OptionsD, OptionsB and OptionsC after the stage.
// Owned by: its GameObject (the stage prefab, beside the runner). Thread: main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Tarv.DataGame/StageScripts/ChoiceSink.h"
#include "Tarv.DataGame/StageScripts/EnemyDefinition.h"
#include "Tarv.DataGame/StageScripts/ScriptSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarv::DataGame {

// What one script reports after each of its battles: a key and three values. A new record
// has ValueA 1 and the others 0.
struct ReportParams {
  std::string Key;
  float ValueA = 1.0f;
  float ValueB = 0.0f;
  float ValueC = 0.0f;
};

class ChoiceScript : public Engine::Behaviour {
  ENGINE_COMPONENT(ChoiceScript, Engine::Behaviour)
  ENGINE_FIELDS(Settings, DefaultVisual, HiddenOnInitA, HiddenOnInitB)

 public:
  using EnemyOverrideMap = std::unordered_map<std::string, std::shared_ptr<EnemyDefinition>>;

  ChoiceScript();

  // ---- content-set fields
  Engine::Ref<ScriptSettings> Settings;
  Engine::Ref<Engine::GameObject> DefaultVisual;
  // The stage's opening and closing effects; optional. Init hides their objects.
  Engine::Ref<Engine::Component> HiddenOnInitA;
  Engine::Ref<Engine::Component> HiddenOnInitB;

  // ---- state
  // Written by the scripts' Init; nothing reads it.
  std::int32_t StepCount = 0;
  // The number (from 1) of the step whose handler ran last; 0 after Init.
  std::int32_t CurrentStep = 0;
  // Created once by the constructor, never replaced (the panel may still hold OptionsA).
  const ChoiceOptionListPtr OptionsA;
  const ChoiceOptionListPtr OptionsB;
  const ChoiceOptionListPtr OptionsC;
  const ChoiceOptionListPtr OptionsD;
  // Run by the runner after both sides were handed to the battle controller; may be empty.
  std::function<void()> OnRotate;
  // Screens replace it with a table of their own before the first step; null: none.
  std::shared_ptr<EnemyOverrideMap> EnemyOverrides;
  std::vector<ChoiceHandler> Handlers;

  // ---- accessors
  const Engine::Ref<Engine::GameObject>& GetDefaultVisual() const { return DefaultVisual; }
  const Engine::Ref<Engine::Component>& GetHiddenOnInitA() const { return HiddenOnInitA; }
  const Engine::Ref<Engine::Component>& GetHiddenOnInitB() const { return HiddenOnInitB; }
  const std::optional<std::string>& TitleKey() const { return titleKey_; }
  void SetTitleKey(std::optional<std::string> key) { titleKey_ = std::move(key); }
  // The sink Init was given; NullReferenceError before Init, or once the sink's object is
  // gone (a continuation that outlived its stage).
  ChoiceSink& Sink(const char* step) const;
  bool HasSink() const { return sink_ != nullptr; }

  // ---- overridables
  // The record the runner reports after each battle; none for every script but one.
  virtual std::shared_ptr<ReportParams> ReportValue();
  // Sink, CurrentStep 0, the two effect objects hidden. Appends, never clears: a second
  // Init adds a second copy of everything a script declares.
  virtual void Init(ChoiceSink* sink);

  // ---- operations
  // Appends an entry; NullReferenceError for a null list (after the entry was made).
  static void AddChoice(const ChoiceOptionListPtr& list, std::string text,
                        Engine::Ref<Engine::GameObject> visual, std::int32_t layout);
  void ClearOptionsA();
  // Copies the override of the definition's key into it: FirstValue, Speed, MaxHp, FurtherA
  // and FurtherD, the five 64-bit values, and List when the override has one; Key, FurtherB
  // and FurtherC stay. NullReferenceError for a null definition or no override table.
  std::shared_ptr<EnemyDefinition> ApplyEnemyOverride(
      const std::shared_ptr<EnemyDefinition>& definition) const;

 private:
  std::optional<std::string> titleKey_;
  ChoiceSink* sink_ = nullptr;
  // The sink's own liveness when it is an engine object (the stage runner is one).
  Engine::Ref<Engine::Object> sinkLife_;
};

}  // namespace Tarv::DataGame
