#pragma once
// DeclaredChoiceScript: the one interpreter of stage script declarations. Every scripted
// stage's script type is this class with its declaration (TARV_STAGE_SCRIPT); Init and the
// steps do exactly what the declaration lists, in the order the stage catalogue fixes:
// markers before the base Init, StepCount, the hook, OptionsA, OptionsD, OptionsB, TitleKey,
// one handler per step, the closing hook.
// Owned by: its GameObject (the stage prefab). Thread: main thread.

#include <array>
#include <memory>

#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.DataGame/StageScripts/StageScriptDeclaration.h"

namespace Tarv::DataGame {

class DeclaredChoiceScript : public ChoiceScript {
  ENGINE_ABSTRACT_COMPONENT(DeclaredChoiceScript, ChoiceScript)
  ENGINE_FIELDS(Visual1, Visual2, Visual3, Visual4, Visual5, Visual6, Visual7, Visual8, Visual9,
                Marker1, Marker2, Marker3)

 public:
  virtual const StageScriptDeclaration& Declaration() const = 0;

  // Every script type declares all the fields; its declaration says how many its prefab sets.
  Engine::Ref<Engine::GameObject> Visual1, Visual2, Visual3, Visual4, Visual5, Visual6, Visual7,
      Visual8, Visual9;
  Engine::Ref<Engine::GameObject> Marker1, Marker2, Marker3;

  // A marker or visual that content left empty is a NullReferenceError here, at its first
  // use; what Init or the step did before stays done.
  void Init(ChoiceSink* sink) override;

  // The visual an entry names (DefaultVisual for EntryVisual::Default).
  Engine::Ref<Engine::GameObject> VisualFor(EntryVisual visual) const;
  Engine::Ref<Engine::GameObject> MarkerAt(std::uint8_t number) const;

 protected:
  DeclaredChoiceScript() = default;

 private:
  void AddEntries(const ChoiceOptionListPtr& list, std::span<const EntryDecl> entries);
  void ApplyMarkers(std::span<const MarkerToggle> toggles);
  void RunStep(const StepDecl& step);
};

}  // namespace Tarv::DataGame

// One stage script type: the interpreter with the declaration of the same name
// (StageScriptDeclarations::k<Type>), registered by name for prefabs.
#define TARV_STAGE_SCRIPT(Type)                                                    \
  class Type final : public ::Tarv::DataGame::DeclaredChoiceScript {               \
    ENGINE_COMPONENT(Type, ::Tarv::DataGame::DeclaredChoiceScript)                 \
   public:                                                                         \
    const ::Tarv::DataGame::StageScriptDeclaration& Declaration() const override { \
      return ::Tarv::DataGame::StageScriptDeclarations::k##Type;                   \
    }                                                                              \
  };
