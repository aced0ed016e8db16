#pragma once
// The compile-time declaration of one stage script: everything its Init and its steps do,
// as data the one interpreter (DeclaredChoiceScript) runs. A declaration is a row of the
// stage catalogue; scripts that choose between two step plans at Init carry both.
// Owned by: static storage. Thread: immutable, read anywhere.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Tarv::DataGame {

// Which visual field an entry shows: the script's DefaultVisual or Visual1 to Visual9.
enum class EntryVisual : std::uint8_t { Default = 0, V1, V2, V3, V4, V5, V6, V7, V8, V9 };

struct EntryDecl {
  EntryVisual Visual = EntryVisual::Default;
  std::int32_t Layout = 0;
  std::string_view Text{};
};

// Marker1 to Marker3 shown (true) or hidden.
struct MarkerToggle {
  std::uint8_t Marker = 1;
  bool Active = false;
};

enum class StepShape : std::uint8_t {
  // Starts the encounter from the handler.
  Encounter,
  // Shows OptionsA through the sink, then starts the encounter from the continuation.
  DialogueThenEncounter,
};

struct StepDecl {
  std::int32_t Number = 1;
  StepShape Shape = StepShape::Encounter;
  // A diagnostic line written first; empty: none.
  std::string_view FirstLog{};
  std::span<const MarkerToggle> Markers{};
  // Dialogue steps: empty OptionsA before adding Entries (false: keep what it holds).
  bool ClearOptionsA = true;
  std::span<const EntryDecl> Entries{};
  // A diagnostic line written right before ShowOptionsThen; empty: none.
  std::string_view ContinuationLog{};
  // Published as a ScriptSignal right before the encounter starts; empty: none.
  std::string_view Signal{};
  std::span<const std::string_view> Keys{};
};

struct PlanDecl {
  // None: Init leaves StepCount as it is.
  std::optional<std::int32_t> StepCount{};
  // Appended to OptionsA after the declaration's own entries.
  std::span<const EntryDecl> ExtraOptionsA{};
  std::span<const StepDecl> Steps{};
};

// The few extras of single scripts, run at fixed points of Init.
enum class InitHook : std::uint8_t {
  None,
  // After StepCount: the guarded-battle flag set and the guard-release flag cleared.
  GuardFlags,
  // After StepCount, before the entries: StageHookB on the battle controller.
  ControllerHookB,
  // At the end: StageHookA on the battle controller when Settings.ControllerFlag is set.
  ControllerHookAOnFlag,
};

struct StageScriptDeclaration {
  std::string_view Name{};
  // How many Visual and Marker fields the script's prefab sets.
  std::uint8_t VisualCount = 0;
  std::uint8_t MarkerCount = 0;
  // Toggled before the base Init.
  std::span<const MarkerToggle> BeforeInit{};
  std::span<const EntryDecl> OptionsA{};
  std::span<const EntryDecl> OptionsD{};
  std::span<const EntryDecl> OptionsB{};
  std::optional<std::string_view> TitleKey{};
  InitHook Hook = InitHook::None;
  // After the declaration's entries: a line with the plan flag's value; empty: none.
  std::string_view EntriesLog{};
  // After the steps: a line with the handler count and StepCount; empty: none.
  std::string_view StepsLog{};
  // One plan, or two chosen by SessionValues::FixedKindLaunch: [0] when set, [1] when clear.
  std::span<const PlanDecl> Plans{};
};

// Every declaration, in catalogue order (91).
std::span<const StageScriptDeclaration* const> AllStageScriptDeclarations();
// The declaration of a script type name, or nullptr.
const StageScriptDeclaration* FindStageScriptDeclaration(std::string_view name);

}  // namespace Tarv::DataGame
