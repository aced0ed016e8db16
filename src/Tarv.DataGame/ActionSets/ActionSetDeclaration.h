#pragma once
// The compile-time declaration of one unit kind's action set: everything its builder, its
// anchor binding and its event-called members do, as data. One interpreter
// (ActionSetBase) runs every declaration, so a set is a table, never code of its own; the
// few behaviours that are code (triggers, sections, draw band, boost visual) are reached
// through the hooks and the trigger kinds below.
//
// Declarations are constexpr: tables of entries, records, anchors and members are arrays of
// their own (static storage), and the declaration holds spans over them. Keys are the
// string_view constants of ActionSetKeys.h; member names those of ActionSetMembers.h.
// Owned by: constants. Thread: any.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace Tarv::DataGame {
struct DefinitionTrigger;
struct TriggerInfo;
}  // namespace Tarv::DataGame

namespace Tarv::DataGame::ActionSets {

class ActionSetBase;

// ---- the builder ----------------------------------------------------------------------------

// One step of a builder, in the order the set runs them: the order decides what a failed
// build leaves behind (a list stored before the entries stays empty; one stored after keeps
// the old list).
enum class BuildStep : std::uint8_t {
  NewList,            // a fresh, empty list (not yet the set's)
  StoreList,          // the fresh list becomes the set's entries
  SetBase,            // the stats' base value = BaseValue, whatever it held
  DefaultBase,        // the stats' base value = BaseValue while it is 0
  Records,            // the resistance records, only when the stats have no list yet
  ReadLevel,          // the level amount for the lines marked LevelAmount (needs the stats)
  LookUps,            // Hooks.LookUps (the set's component look-ups)
  HideEffectObjects,  // Hooks.HideEffectObjects
  Entries,            // every entry of the table, built and appended in order
  Trigger,            // one trigger of Trigger's kind appended to the trigger list
};

// The usual orders.
inline constexpr BuildStep kStoreFirst[] = {BuildStep::NewList, BuildStep::StoreList,
                                            BuildStep::Entries};
inline constexpr BuildStep kStoreLast[] = {BuildStep::NewList, BuildStep::Entries,
                                           BuildStep::StoreList};
inline constexpr BuildStep kStoreFirstSetBase[] = {BuildStep::NewList, BuildStep::StoreList,
                                                   BuildStep::SetBase, BuildStep::Entries};
inline constexpr BuildStep kStoreFirstDefaultBase[] = {BuildStep::NewList, BuildStep::StoreList,
                                                       BuildStep::DefaultBase, BuildStep::Entries};
inline constexpr BuildStep kStoreFirstRecords[] = {BuildStep::NewList, BuildStep::StoreList,
                                                   BuildStep::Records, BuildStep::Entries};
inline constexpr BuildStep kStoreFirstTrigger[] = {BuildStep::NewList, BuildStep::StoreList,
                                                   BuildStep::Entries, BuildStep::Trigger};

// ---- values ---------------------------------------------------------------------------------

enum class ValueForm : std::uint8_t {
  Fixed,          // the number itself
  Base,           // the base value, copied unchanged (unsigned 32-bit widened)
  Scaled,         // truncate(float(base) * m), m a float constant
  Rounded,        // nearbyint(double(float(base) * m)): halves to even
  RoundedDouble,  // nearbyint(double(base) * md)
  HalfMaxHp,      // the stats' MaxHp / 2 (32-bit, toward zero) at build time
  LevelAmount,    // 200 at level >= 30, 150 at >= 20, else 100
};

struct ValueDecl {
  ValueForm Form = ValueForm::Fixed;
  float Multiplier = 0.0f;
  double MultiplierD = 0.0;
  std::int64_t Number = 0;
};

constexpr ValueDecl Fixed(std::int64_t n) { return {ValueForm::Fixed, 0.0f, 0.0, n}; }
constexpr ValueDecl BaseCopy() { return {ValueForm::Base, 0.0f, 0.0, 0}; }
constexpr ValueDecl Scaled(float m) { return {ValueForm::Scaled, m, 0.0, 0}; }
constexpr ValueDecl Round(float m) { return {ValueForm::Rounded, m, 0.0, 0}; }
// round(base×1): multiplying by 1 in float is exact, so this is the base rounded.
constexpr ValueDecl RoundBase() { return {ValueForm::Rounded, 1.0f, 0.0, 0}; }
constexpr ValueDecl RoundD(double m) { return {ValueForm::RoundedDouble, 0.0f, m, 0}; }
constexpr ValueDecl HalfMaxHp() { return {ValueForm::HalfMaxHp, 0.0f, 0.0, 0}; }
constexpr ValueDecl LevelAmount() { return {ValueForm::LevelAmount, 0.0f, 0.0, 0}; }

enum class UpperForm : std::uint8_t { None, Fixed, Scaled };

struct UpperDecl {
  UpperForm Form = UpperForm::None;
  float Multiplier = 0.0f;
  std::int64_t Number = 0;
};

inline constexpr UpperDecl NoUpper{};
constexpr UpperDecl Upper(std::int64_t n) { return {UpperForm::Fixed, 0.0f, n}; }
constexpr UpperDecl UpperScaled(float m) { return {UpperForm::Scaled, m, 0}; }

// ---- entries --------------------------------------------------------------------------------

namespace EntryFlag {
inline constexpr std::uint8_t None = 0;
inline constexpr std::uint8_t Restricted = 1u << 0;
inline constexpr std::uint8_t Basic = 1u << 1;
inline constexpr std::uint8_t MarkA = 1u << 2;
inline constexpr std::uint8_t MarkB = 1u << 3;
inline constexpr std::uint8_t Locked = 1u << 4;
inline constexpr std::uint8_t LowHealth = 1u << 5;
}  // namespace EntryFlag

// key Value/Chance/Turns. A LevelAmount line takes as Value the amount BuildStep::ReadLevel
// read from the unit's level (200 at level >= 30, 150 at >= 20, else 100).
struct EffectLineDecl {
  std::string_view Key{};
  std::int32_t Value = 0;
  std::int32_t Chance = 0;
  std::int32_t Turns = 0;
  bool LevelAmount = false;
};

inline constexpr std::size_t kMaxEffectLines = 6;

// "-" (no list at all) and "(empty)" (a list without lines) stay apart.
struct LinesDecl {
  bool Present = false;
  std::uint8_t Count = 0;
  std::array<EffectLineDecl, kMaxEffectLines> Items{};
};

inline constexpr LinesDecl NoLines{};
inline constexpr LinesDecl EmptyLines{true, 0, {}};
template <class... Line>
constexpr LinesDecl Lines(Line... lines) {
  static_assert(sizeof...(Line) >= 1 && sizeof...(Line) <= kMaxEffectLines);
  return LinesDecl{true, static_cast<std::uint8_t>(sizeof...(Line)), {lines...}};
}

// One row of an entry table, columns in the table's order.
struct EntryDecl {
  std::int32_t Id = 0;
  std::int32_t Order = 0;
  std::string_view Name{};
  std::string_view Kind{};
  std::string_view Anim{};
  std::string_view Target{};
  ValueDecl Value{};
  UpperDecl UpperValue{};
  std::int32_t Weight = 0;
  std::int32_t Cooldown = 0;
  std::string_view Tag{};
  std::uint8_t Flags = EntryFlag::None;
  LinesDecl Effects{};
};

// {chance, status key}.
struct RecordDecl {
  std::int32_t Chance = 0;
  std::string_view Key{};
};

// ---- anchors --------------------------------------------------------------------------------

struct PairDecl {
  float X = 0.0f;
  float Y = 0.0f;
};

enum class RegistryKind : std::uint8_t { A, B };

// One anchor row. Target is found by Path under the unit's transform, or (TargetField
// given) read from the set's object field of that name.
struct AnchorDecl {
  RegistryKind Registry = RegistryKind::B;
  std::string_view Key{};
  std::string_view Path{};
  std::string_view TargetField{};
  PairDecl Offset{};
  PairDecl Scale{};  // (0, 0): the registry's own scale
  float MoveTime = 0.0f;
  PairDecl StartPosition{};
};

enum class BindKind : std::uint8_t {
  None,         // no BindAnchors
  Plain,        // look up the registries, build each registry's list (A first), store it
  MovingPart,   // record the part at MovingPartPath first; every point targets the part
  PathsFirst,   // resolve every child path before any registry is looked up
  TargetFields  // targets come from object fields of the set (AnchorDecl::TargetField)
};

enum class Staging : std::uint8_t {
  None,
  Stage,          // SaveAnchorTargets ends the binding; StageAtAnchor sets the offset
  StageActivate,  // the same, and staging also activates the target
};

// ---- members called by name -----------------------------------------------------------------

enum class MemberAction : std::uint8_t {
  GetAnchor,             // UseAnchor(Key) on registry B
  AttachTarget,          // AttachCurrent on registry B
  RestoreMovingPart,     // the moving part back where BindAnchors found it
  ShowOverlay,           // overlay host shows the prefab in object field Field
  ClearOverlay,          // overlay host shows nothing
  StageAnchor,           // StageAtAnchor(Key)
  StageAtAnchor,         // StageAtAnchor(text argument)
  RestoreAnchorTargets,  // every saved placement put back
  PlaceAtAnchor,         // target of Key on registry A to its start position, then MoveToAnchor
  Custom,                // Hook(set, member, argument)
};

enum class MemberArgument : std::uint8_t { None, Text };

struct MemberDecl;
using MemberHook = void (*)(ActionSetBase& set, const MemberDecl& member,
                            const Engine::InvokeArgument& argument);

struct MemberDecl {
  std::string_view Name{};
  MemberAction Action = MemberAction::Custom;
  std::string_view Key{};    // anchor key, or section/unlock key for custom members
  std::string_view Field{};  // object field (overlay prefab) for ShowOverlay
  MemberArgument Argument = MemberArgument::None;
  MemberHook Hook = nullptr;
  std::int32_t Index = 0;  // free for custom members (a section number ...)
};

// ---- triggers -------------------------------------------------------------------------------

enum class TriggerKind : std::uint8_t {
  None,
  LowHpBoost,             // at or below Boost.Threshold percent: raise stats once
  StagedUnlockBelow,      // stages unlock while pct is strictly below; never sets Fired
  StagedUnlockAtOrBelow,  // stages unlock at or below; Fired after the last stage
};

struct BoostDecl {
  std::int32_t Threshold = 0;   // percent of MaxHp
  std::int64_t FirstStat = 0;   // added to the first 64-bit stat
  std::int64_t FourthStat = 0;  // added to the fourth
  std::uint32_t Base = 0;       // added to the base value (32-bit, wrapping)
};

struct UnlockStageDecl {
  std::int32_t Threshold = 0;  // percent of MaxHp
  std::uint8_t Count = 0;
  std::array<std::uint8_t, 8> Positions{};  // entry list positions, from 0
};

struct TriggerDecl {
  TriggerKind Kind = TriggerKind::None;
  bool InitiallyFired = false;
  BoostDecl Boost{};
  std::span<const UnlockStageDecl> Stages{};
};

// What runs a trigger kind's callback; its implementer registers it once
// (RegisterTriggerBehaviour in ActionSetBase.h).
using TriggerBehaviour = void (*)(ActionSetBase& set, const TriggerDecl& trigger,
                                  const TriggerInfo& info, DefinitionTrigger& self);

// ---- hooks of the coded behaviours ----------------------------------------------------------

using SetHook = void (*)(ActionSetBase& set);

struct HooksDecl {
  SetHook LookUps = nullptr;            // BuildStep::LookUps
  SetHook HideEffectObjects = nullptr;  // BuildStep::HideEffectObjects
  SetHook AfterBind = nullptr;          // the last step of BindAnchors
  SetHook Update = nullptr;             // once per frame while enabled
};

// 139: the object fields of its sections, in section order.
// 108: the boost visual's animation state and release time.
struct BoostVisualDecl {
  std::string_view Anim{};
  float ReleaseSeconds = 0.0f;
};

// ---- the declaration ------------------------------------------------------------------------

struct ActionSetDeclaration {
  std::string_view TypeName{};
  std::span<const BuildStep> Steps{};
  std::uint32_t BaseValue = 0;  // for SetBase / DefaultBase
  std::span<const EntryDecl> Entries{};
  std::span<const RecordDecl> Records{};
  BindKind Bind = BindKind::None;
  std::string_view MovingPartPath{};
  std::uint32_t BindDefaultBase = 0;  // non-zero: binding defaults a linked record's base
  std::span<const AnchorDecl> Anchors{};
  Staging Stage = Staging::None;
  std::span<const MemberDecl> Members{};
  TriggerDecl Trigger{};
  std::span<const std::int64_t> Constants{};
  std::span<const std::string_view> SectionFields{};
  BoostVisualDecl BoostVisual{};
  HooksDecl Hooks{};
};

}  // namespace Tarv::DataGame::ActionSets
