#include "Tarv.DataGame/ActionSets/ActionSetBase.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/ActionSets/ActionSetNumbers.h"
#include "engine/runtime/Errors.h"

namespace Tarv::DataGame::ActionSets {

namespace {

std::array<TriggerBehaviour, 4>& TriggerBehaviours() {
  static std::array<TriggerBehaviour, 4> behaviours{};
  return behaviours;
}

[[noreturn]] void ThrowMissing(const char* step, const char* what) {
  throw Engine::NullReferenceError(std::string(step) + ": " + what);
}

bool NeedsStats(const ValueDecl& value) { return value.Form != ValueForm::Fixed; }

}  // namespace

// ---- numbers -------------------------------------------------------------------------------

EnemyStats& ActionSetBase::RequireStats(const char* step) const {
  if (!Stats()) ThrowMissing(step, "no stats record");
  return *Stats();
}

std::int64_t ActionSetBase::ComputeValue(const ValueDecl& value) const {
  if (!NeedsStats(value)) return value.Number;
  const EnemyStats& stats = RequireStats("ActionSet.BuildEntries");
  // The record keeps the base in a signed field; its bits are the unsigned base.
  const auto base = static_cast<std::uint32_t>(stats.BaseValue);
  switch (value.Form) {
    case ValueForm::Fixed:
      return value.Number;
    case ValueForm::Base:
      return static_cast<std::int64_t>(base);
    case ValueForm::Scaled:
      return ScaleBase(base, value.Multiplier);
    case ValueForm::Rounded:
      return RoundScaledBase(base, value.Multiplier);
    case ValueForm::RoundedDouble:
      return RoundScaledBaseDouble(base, value.MultiplierD);
    case ValueForm::HalfMaxHp:
      return stats.MaxHp / 2;
    case ValueForm::LevelAmount: {
      const auto level = static_cast<std::uint32_t>(stats.Level);
      if (level >= 30) return 200;
      if (level >= 20) return 150;
      return 100;
    }
  }
  return 0;
}

std::optional<std::int64_t> ActionSetBase::ComputeUpper(const UpperDecl& upper) const {
  switch (upper.Form) {
    case UpperForm::None:
      return std::nullopt;
    case UpperForm::Fixed:
      return upper.Number;
    case UpperForm::Scaled:
      return ScaledBase(upper.Multiplier);
  }
  return std::nullopt;
}

// ---- the builder ---------------------------------------------------------------------------

void ActionSetBase::BuildEntries() {
  const ActionSetDeclaration& decl = Declaration();
  EntryList fresh;
  std::int32_t levelAmount = 0;
  // Where the entries go: the fresh list until it is stored, the set's list after.
  EntryList* target = &fresh;
  for (const BuildStep step : decl.Steps) {
    switch (step) {
      case BuildStep::NewList:
        fresh = EntryList{};
        target = &fresh;
        break;
      case BuildStep::StoreList:
        Entries() = std::move(fresh);
        fresh = EntryList{};
        target = &Entries();
        break;
      case BuildStep::SetBase:
        RequireStats("ActionSet.BuildEntries").BaseValue =
            static_cast<std::int32_t>(decl.BaseValue);
        break;
      case BuildStep::DefaultBase: {
        EnemyStats& stats = RequireStats("ActionSet.BuildEntries");
        if (stats.BaseValue == 0) stats.BaseValue = static_cast<std::int32_t>(decl.BaseValue);
        break;
      }
      case BuildStep::Records: {
        EnemyStats& stats = RequireStats("ActionSet.BuildEntries");
        // A list that exists, even an empty one, is the unit's own: it gets nothing.
        if (!stats.Traits) {
          std::vector<EnemyTrait> records;
          records.reserve(decl.Records.size());
          for (const RecordDecl& record : decl.Records) {
            records.push_back(EnemyTrait{record.Chance, std::string(record.Key)});
          }
          stats.Traits = std::move(records);
        }
        break;
      }
      case BuildStep::ReadLevel: {
        const auto level = static_cast<std::uint32_t>(RequireStats("ActionSet.BuildEntries").Level);
        levelAmount = level >= 30 ? 200 : level >= 20 ? 150 : 100;
        break;
      }
      case BuildStep::LookUps:
        if (decl.Hooks.LookUps) decl.Hooks.LookUps(*this);
        break;
      case BuildStep::HideEffectObjects:
        if (decl.Hooks.HideEffectObjects) decl.Hooks.HideEffectObjects(*this);
        break;
      case BuildStep::Entries:
        target->reserve(target->size() + decl.Entries.size());
        for (const EntryDecl& row : decl.Entries) {
          auto entry = std::make_shared<DefinitionEntry>();
          entry->Id = row.Id;
          entry->NameKey.assign(row.Name);
          entry->KindKey.assign(row.Kind);
          entry->AnimKey.assign(row.Anim);
          entry->TargetKey.assign(row.Target);
          entry->Value = ComputeValue(row.Value);
          entry->UpperValue = ComputeUpper(row.UpperValue);
          entry->Weight = row.Weight;
          entry->Order = row.Order;
          entry->Cooldown = row.Cooldown;
          entry->TagKey.assign(row.Tag);
          entry->Restricted = (row.Flags & EntryFlag::Restricted) != 0;
          entry->Basic = (row.Flags & EntryFlag::Basic) != 0;
          entry->MarkA = (row.Flags & EntryFlag::MarkA) != 0;
          entry->MarkB = (row.Flags & EntryFlag::MarkB) != 0;
          entry->Locked = (row.Flags & EntryFlag::Locked) != 0;
          entry->LowHealth = (row.Flags & EntryFlag::LowHealth) != 0;
          if (row.Effects.Present) {
            std::vector<EntryRequirement>& lines = entry->Effects.emplace();
            lines.resize(row.Effects.Count);
            for (std::size_t i = 0; i < row.Effects.Count; ++i) {
              const EffectLineDecl& line = row.Effects.Items[i];
              EntryRequirement& made = lines[i];
              made.Key.assign(line.Key);
              made.Value = static_cast<float>(line.LevelAmount ? levelAmount : line.Value);
              made.Chance = static_cast<float>(line.Chance);
              made.Turns = line.Turns;
            }
          }
          target->push_back(std::move(entry));
        }
        break;
      case BuildStep::Trigger:
        AppendTrigger();
        break;
    }
  }
}

void ActionSetBase::AppendTrigger() {
  const TriggerDecl& trigger = Declaration().Trigger;
  auto made = std::make_shared<DefinitionTrigger>();
  made->Fired = trigger.InitiallyFired;
  made->Callback = [this, &trigger](const TriggerInfo& info, DefinitionTrigger& self) {
    const TriggerBehaviour behaviour = FindTriggerBehaviour(trigger.Kind);
    if (!behaviour) {
      throw Engine::InvalidOperationError(
          "ActionSet trigger: no behaviour registered for its kind");
    }
    behaviour(*this, trigger, info, self);
  };
  Triggers().push_back(std::move(made));
}

void ActionSetBase::RegisterTriggerBehaviour(TriggerKind kind, TriggerBehaviour behaviour) {
  TriggerBehaviours().at(static_cast<std::size_t>(kind)) = behaviour;
}

TriggerBehaviour ActionSetBase::FindTriggerBehaviour(TriggerKind kind) {
  return TriggerBehaviours().at(static_cast<std::size_t>(kind));
}

namespace {
std::vector<const ActionSetDeclaration*>& CatalogueList() {
  static std::vector<const ActionSetDeclaration*> list;
  return list;
}
}  // namespace

bool ActionSetBase::Catalogue(const ActionSetDeclaration* declaration) {
  CatalogueList().push_back(declaration);
  return true;
}

std::vector<const ActionSetDeclaration*> ActionSetBase::AllDeclarations() {
  std::vector<const ActionSetDeclaration*> all = CatalogueList();
  std::sort(all.begin(), all.end(),
            [](const auto* a, const auto* b) { return a->TypeName < b->TypeName; });
  return all;
}

// ---- the binding ---------------------------------------------------------------------------

void ActionSetBase::Awake() {
  ContentDefinition::Awake();
  if (Declaration().Bind != BindKind::None) BindAnchors();
}

void ActionSetBase::Update() {
  if (const SetHook update = Declaration().Hooks.Update) update(*this);
}

Engine::Ref<Engine::GameObject> ActionSetBase::FindTarget(const AnchorDecl& anchor,
                                                          const char* step) const {
  if (!anchor.TargetField.empty()) return ObjectField(anchor.TargetField);
  const Engine::Ref<Engine::Transform> child = GetTransform()->Find(anchor.Path);
  if (!child) {
    throw Engine::NullReferenceError(std::string(step) + ": no child at '" +
                                     std::string(anchor.Path) + "'");
  }
  return child->GetGameObject();
}

namespace {

AnchorPoint MakePoint(const AnchorDecl& anchor, Engine::Ref<Engine::GameObject> target) {
  AnchorPoint point;
  point.Key = std::string(anchor.Key);
  point.Target = std::move(target);
  point.Offset = Engine::Vector2{anchor.Offset.X, anchor.Offset.Y};
  point.Scale = Engine::Vector2{anchor.Scale.X, anchor.Scale.Y};
  if (anchor.Registry == RegistryKind::A) {
    point.MoveTime = anchor.MoveTime;
    point.StartPosition = Engine::Vector2{anchor.StartPosition.X, anchor.StartPosition.Y};
  }
  return point;
}

bool Uses(const ActionSetDeclaration& decl, RegistryKind kind) {
  for (const AnchorDecl& anchor : decl.Anchors) {
    if (anchor.Registry == kind) return true;
  }
  return false;
}

template <class Registry>
void StoreList(const Engine::Ref<Registry>& registry, AnchorRegistry::PointList points) {
  if (!registry) throw Engine::NullReferenceError("ActionSet.BindAnchors: no anchor registry");
  registry->SetAnchors(std::move(points));
}

}  // namespace

void ActionSetBase::BindPlain(bool pathsFirst) {
  const ActionSetDeclaration& decl = Declaration();
  constexpr const char* kStep = "ActionSet.BindAnchors";
  std::vector<Engine::Ref<Engine::GameObject>> resolved;
  if (pathsFirst) {
    resolved.reserve(decl.Anchors.size());
    for (const AnchorDecl& anchor : decl.Anchors) resolved.push_back(FindTarget(anchor, kStep));
  }
  const bool usesA = Uses(decl, RegistryKind::A);
  const bool usesB = Uses(decl, RegistryKind::B);
  if (usesA) registryA_ = GetComponent<AnchorRegistryA>();
  if (usesB) registryB_ = GetComponent<AnchorRegistryB>();
  for (const RegistryKind kind : {RegistryKind::A, RegistryKind::B}) {
    if (kind == RegistryKind::A ? !usesA : !usesB) continue;
    AnchorRegistry::PointList points;
    for (std::size_t i = 0; i < decl.Anchors.size(); ++i) {
      const AnchorDecl& anchor = decl.Anchors[i];
      if (anchor.Registry != kind) continue;
      points.push_back(MakePoint(anchor, pathsFirst ? resolved[i] : FindTarget(anchor, kStep)));
    }
    if (kind == RegistryKind::A) {
      StoreList(registryA_, std::move(points));
    } else {
      StoreList(registryB_, std::move(points));
    }
  }
}

void ActionSetBase::BindMovingPart() {
  const ActionSetDeclaration& decl = Declaration();
  registryB_ = GetComponent<AnchorRegistryB>();
  movingPart_.Part = GetTransform()->Find(decl.MovingPartPath);
  const Engine::Ref<Engine::Transform>& part = movingPart_.Part;
  if (!part) {
    throw Engine::NullReferenceError("ActionSet.BindAnchors: no moving part at '" +
                                     std::string(decl.MovingPartPath) + "'");
  }
  movingPart_.Parent = part->Parent();
  movingPart_.SiblingIndex = part->GetSiblingIndex();
  movingPart_.LocalPosition = part->LocalPosition();
  movingPart_.LocalScale = part->LocalScale();
  AnchorRegistry::PointList points;
  for (const AnchorDecl& anchor : decl.Anchors) {
    AnchorDecl onPart = anchor;
    onPart.Offset = {};
    onPart.Scale = {};
    points.push_back(MakePoint(onPart, part->GetGameObject()));
  }
  StoreList(registryB_, std::move(points));
}

void ActionSetBase::BindAnchors() {
  const ActionSetDeclaration& decl = Declaration();
  switch (decl.Bind) {
    case BindKind::None:
      return;
    case BindKind::Plain:
    case BindKind::TargetFields:
      BindPlain(false);
      break;
    case BindKind::PathsFirst:
      BindPlain(true);
      break;
    case BindKind::MovingPart:
      BindMovingPart();
      break;
  }
  // A default base reaches only a record linked before the binding.
  if (decl.BindDefaultBase != 0 && Stats() && Stats()->BaseValue == 0) {
    Stats()->BaseValue = static_cast<std::int32_t>(decl.BindDefaultBase);
  }
  if (decl.Stage != Staging::None) SaveAnchorTargets();
  if (decl.Hooks.AfterBind) decl.Hooks.AfterBind(*this);
}

// ---- anchor members ------------------------------------------------------------------------

void ActionSetBase::UseAnchor(std::string_view key) {
  if (!registryB_) ThrowMissing("ActionSet.GetAnchor", "no anchor registry");
  registryB_->UseAnchor(key);
}

void ActionSetBase::AttachTarget() {
  if (!registryB_) ThrowMissing("ActionSet.AttachTarget", "no anchor registry");
  registryB_->AttachCurrent();
}

void ActionSetBase::RestoreMovingPart() {
  const Engine::Ref<Engine::Transform>& part = movingPart_.Part;
  if (!part) ThrowMissing("ActionSet.RestoreMovingPart", "no moving part");
  part->SetParent(movingPart_.Parent, false);
  part->SetSiblingIndex(movingPart_.SiblingIndex);
  part->SetLocalPosition(movingPart_.LocalPosition);
  part->SetLocalScale(movingPart_.LocalScale);
}

void ActionSetBase::ShowOverlay(std::string_view field) {
  auto host = Core::SceneReferenceRegistry::GetSlot4();
  const Engine::Ref<Engine::GameObject> shown = host->ShowPrefab(ObjectField(field));
  if (!shown) ThrowMissing("ActionSet.ShowOverlay", "no overlay instance");
  shown->SetActive(true);
  shown->GetTransform()->SetLocalPosition(Engine::Vector3{0.0f, 0.0f, 0.0f});
}

void ActionSetBase::ClearOverlay() {
  auto host = Core::SceneReferenceRegistry::GetSlot4();
  host->ShowPrefab(Engine::Ref<Engine::GameObject>());
}

void ActionSetBase::StageAtAnchor(std::string_view key) {
  UseAnchor(key);
  for (const AnchorPoint& point : *registryB_->Anchors()) {
    if (point.Key != key) continue;
    if (!point.Target) ThrowMissing("ActionSet.StageAtAnchor", "no anchor target");
    point.Target->GetTransform()->SetLocalPosition(
        Engine::Vector3{point.Offset.x, point.Offset.y, 0.0f});
    if (Declaration().Stage == Staging::StageActivate) point.Target->SetActive(true);
    return;
  }
}

void ActionSetBase::SaveAnchorTargets() {
  if (!registryB_) ThrowMissing("ActionSet.SaveAnchorTargets", "no anchor registry");
  if (!registryB_->Anchors()) ThrowMissing("ActionSet.SaveAnchorTargets", "no anchor points");
  for (const AnchorPoint& point : *registryB_->Anchors()) {
    if (!point.Target) ThrowMissing("ActionSet.SaveAnchorTargets", "no anchor target");
    const Engine::Ref<Engine::Transform> t = point.Target->GetTransform();
    TargetPlacement placement;
    placement.TargetTransform = t;
    placement.Parent = t->Parent();
    placement.SiblingIndex = t->GetSiblingIndex();
    placement.LocalPosition = t->LocalPosition();
    placement.LocalScale = t->LocalScale();
    savedPlacements_.push_back(std::move(placement));
  }
}

void ActionSetBase::RestoreAnchorTargets() {
  for (const TargetPlacement& placement : savedPlacements_) {
    const Engine::Ref<Engine::Transform>& t = placement.TargetTransform;
    if (!t) ThrowMissing("ActionSet.RestoreAnchorTargets", "a recorded target is gone");
    // An absent or destroyed parent puts the target at the scene's top level.
    t->SetParent(placement.Parent ? placement.Parent : Engine::Ref<Engine::Transform>(), false);
    t->SetSiblingIndex(placement.SiblingIndex);
    t->SetLocalPosition(placement.LocalPosition);
    t->SetLocalScale(placement.LocalScale);
  }
}

void ActionSetBase::PlaceAtAnchor(std::string_view key) {
  if (!registryA_) ThrowMissing("ActionSet.PlaceAtAnchor", "no anchor registry");
  const auto& anchors = registryA_->Anchors();
  if (!anchors) ThrowMissing("ActionSet.PlaceAtAnchor", "no anchor points");
  for (const AnchorPoint& point : *anchors) {
    if (point.Key != key) continue;
    if (!point.Target) ThrowMissing("ActionSet.PlaceAtAnchor", "no anchor target");
    point.Target->GetTransform()->SetLocalPosition(
        Engine::Vector3{point.StartPosition.x, point.StartPosition.y, 0.0f});
    registryA_->MoveToAnchor(key);
    return;
  }
  throw Engine::NullReferenceError("ActionSet.PlaceAtAnchor: no anchor point '" + std::string(key) +
                                   "'");
}

// ---- members by name -----------------------------------------------------------------------

bool ActionSetBase::DeclaresMember(std::string_view memberName) const {
  for (const MemberDecl& member : Declaration().Members) {
    if (member.Name == memberName) return true;
  }
  return ContentDefinition::DeclaresMember(memberName);
}

bool ActionSetBase::InvokeDeclaredMember(std::string_view memberName,
                                         const Engine::InvokeArgument& argument) {
  for (const MemberDecl& member : Declaration().Members) {
    if (member.Name != memberName) continue;
    if (member.Argument == MemberArgument::Text && !std::holds_alternative<std::string>(argument)) {
      // Clip events reach here from content: the refusal names the object as well as the
      // member, so a broken clip can be found from the log alone.
      const auto owner = GetGameObject();
      throw Engine::ArgumentError("call of '" + std::string(memberName) + "' on '" +
                                  (owner ? owner->Name() : std::string()) +
                                  "': the member takes a text, the call gave something else");
    }
    RunMember(member, argument);
    return true;
  }
  return ContentDefinition::InvokeDeclaredMember(memberName, argument);
}

void ActionSetBase::RunMember(const MemberDecl& member, const Engine::InvokeArgument& argument) {
  switch (member.Action) {
    case MemberAction::GetAnchor:
      UseAnchor(member.Key);
      return;
    case MemberAction::AttachTarget:
      AttachTarget();
      return;
    case MemberAction::RestoreMovingPart:
      RestoreMovingPart();
      return;
    case MemberAction::ShowOverlay:
      ShowOverlay(member.Field);
      return;
    case MemberAction::ClearOverlay:
      ClearOverlay();
      return;
    case MemberAction::StageAnchor:
      StageAtAnchor(member.Key);
      return;
    case MemberAction::StageAtAnchor:
      StageAtAnchor(std::get<std::string>(argument));
      return;
    case MemberAction::RestoreAnchorTargets:
      RestoreAnchorTargets();
      return;
    case MemberAction::PlaceAtAnchor:
      PlaceAtAnchor(member.Key);
      return;
    case MemberAction::Custom:
      if (!member.Hook) ThrowMissing("ActionSet member", "no behaviour");
      member.Hook(*this, member, argument);
      return;
  }
}

}  // namespace Tarv::DataGame::ActionSets
