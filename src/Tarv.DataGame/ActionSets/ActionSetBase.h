#pragma once
// The one action-set component that every unit kind's set is: it runs the set's
// declaration (ActionSetDeclaration.h). BuildEntries interprets the builder steps in the
// declared order; Awake binds the declared anchors (alive before UnitBehaviour.Init builds);
// the members the unit's animation events call are answered from the declared member list,
// and a set answers exactly those. Each set type is one line:
//   TARV_ACTION_SET(ActionSet001, kActionSet001)
// and a set with object fields set in its prefab names them:
//   TARV_ACTION_SET_WITH_OBJECTS(ActionSet012, kActionSet012, OverlayPrefab)
// Owned by: its GameObject (the unit object). Thread: main thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Tarv.DataGame/ActionSets/ActionSetDeclaration.h"
#include "Tarv.DataGame/ActionSets/AnchorRegistry.h"
#include "Tarv.DataGame/Battle/ContentDefinition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame::ActionSets {

// Where an anchor target belongs, recorded when the staging sets bind.
struct TargetPlacement {
  Engine::Ref<Engine::Transform> TargetTransform;
  Engine::Ref<Engine::Transform> Parent;
  std::int32_t SiblingIndex = 0;
  Engine::Vector3 LocalPosition{};
  Engine::Vector3 LocalScale{};
};

// The placement of a moving part at the latest binding.
struct MovingPartPlacement {
  Engine::Ref<Engine::Transform> Part;
  Engine::Ref<Engine::Transform> Parent;
  std::int32_t SiblingIndex = 0;
  Engine::Vector3 LocalPosition{};
  Engine::Vector3 LocalScale{};
};

class ActionSetBase : public ContentDefinition {
  ENGINE_ABSTRACT_COMPONENT(ActionSetBase, ContentDefinition)

 public:
  // The set's declaration (static storage).
  virtual const ActionSetDeclaration& Declaration() const = 0;

  // Runs the declared builder steps in order. NullReferenceError at the step that needs the
  // missing stats record; what earlier steps did stays.
  void BuildEntries() override;
  // Runs the declared binding (nothing for a set without one). NullReferenceError at the
  // step that misses a child or a registry; the registry being bound keeps its old list.
  void BindAnchors();

  // ---- the coded behaviours the declared members run (public for the tests)
  // UseAnchor(key) on registry B.
  void UseAnchor(std::string_view key);
  void AttachTarget();
  void RestoreMovingPart();
  // The overlay host (slot 4) shows the prefab in the named object field, activated at its
  // parent's origin. NullReferenceError when slot 4 or the returned instance is missing.
  void ShowOverlay(std::string_view field);
  void ClearOverlay();
  void StageAtAnchor(std::string_view key);
  void SaveAnchorTargets();
  void RestoreAnchorTargets();
  // The registry A target of key to its start position, then MoveToAnchor(key).
  void PlaceAtAnchor(std::string_view key);

  // ---- members by name: exactly the declared ones
  bool DeclaresMember(std::string_view memberName) const override;
  bool InvokeDeclaredMember(std::string_view memberName,
                            const Engine::InvokeArgument& argument) override;

  // ---- state
  // The registries as the latest binding found them (empty when it found none).
  const Engine::Ref<AnchorRegistryA>& RegistryA() const { return registryA_; }
  const Engine::Ref<AnchorRegistryB>& RegistryB() const { return registryB_; }
  const MovingPartPlacement& MovingPart() const { return movingPart_; }
  // Only ever grows: one record per anchor point and binding.
  const std::vector<TargetPlacement>& SavedPlacements() const { return savedPlacements_; }
  // An object field of the set set in its prefab (none unless the type declares it).
  virtual Engine::Ref<Engine::GameObject> ObjectField(std::string_view name) const {
    (void)name;
    return {};
  }

  // ---- the trigger kinds' behaviours, registered once by their implementer at load time
  // (like the component registry, constant for the run: no test reset clears them)
  static void RegisterTriggerBehaviour(TriggerKind kind, TriggerBehaviour behaviour);
  static TriggerBehaviour FindTriggerBehaviour(TriggerKind kind);
  // Every set type's declaration, registered by its TARV_ACTION_SET line at load time; in
  // type-name order.
  static bool Catalogue(const ActionSetDeclaration* declaration);
  static std::vector<const ActionSetDeclaration*> AllDeclarations();

  // The value of a declared value form from the stats as they are now; NullReferenceError
  // without stats.
  std::int64_t ComputeValue(const ValueDecl& value) const;
  std::optional<std::int64_t> ComputeUpper(const UpperDecl& upper) const;
  // The stats record, or NullReferenceError naming the step.
  EnemyStats& RequireStats(const char* step) const;

 protected:
  ActionSetBase() = default;

  void Awake() override;
  void Update() override;

 private:
  void AppendTrigger();
  void BindPlain(bool pathsFirst);
  void BindMovingPart();
  Engine::Ref<Engine::GameObject> FindTarget(const AnchorDecl& anchor, const char* step) const;
  void RunMember(const MemberDecl& member, const Engine::InvokeArgument& argument);

  Engine::Ref<AnchorRegistryA> registryA_;
  Engine::Ref<AnchorRegistryB> registryB_;
  MovingPartPlacement movingPart_;
  std::vector<TargetPlacement> savedPlacements_;
};

}  // namespace Tarv::DataGame::ActionSets

// The body every set type shares.
#define TARV_ACTION_SET_BODY(Type, Decl) \
  TARV_ACTION_SET_BODY_ON(Type, Decl, ::Tarv::DataGame::ActionSets::ActionSetBase)
#define TARV_ACTION_SET_BODY_ON(Type, Decl, BaseType)                                      \
  ENGINE_COMPONENT(Type, BaseType)                                                         \
 public:                                                                                   \
  Type() = default;                                                                        \
  const ::Tarv::DataGame::ActionSets::ActionSetDeclaration& Declaration() const override { \
    return Decl;                                                                           \
  }                                                                                        \
                                                                                           \
 private:                                                                                  \
  inline static const bool actionSetCatalogued_ =                                          \
      ::Tarv::DataGame::ActionSets::ActionSetBase::Catalogue(&Decl);                       \
                                                                                           \
 public:

// A set over an intermediate base of its own (a coded behaviour's state), itself deriving
// from ActionSetBase.
#define TARV_ACTION_SET_ON(Type, Decl, BaseType)  \
  class Type final : public BaseType {            \
    TARV_ACTION_SET_BODY_ON(Type, Decl, BaseType) \
  };

// A set without object fields of its own.
#define TARV_ACTION_SET(Type, Decl)                                       \
  class Type final : public ::Tarv::DataGame::ActionSets::ActionSetBase { \
    TARV_ACTION_SET_BODY(Type, Decl)                                      \
  };

#define TARV_ACTION_SET_OBJECT_FIELD_CASE(field) \
  if (name == #field) return field;

// A set whose prefab sets game-object fields (overlay prefabs, target objects, sections).
#define TARV_ACTION_SET_WITH_OBJECTS(Type, Decl, ...)                                       \
  class Type final : public ::Tarv::DataGame::ActionSets::ActionSetBase {                   \
    TARV_ACTION_SET_BODY(Type, Decl)                                                        \
    ENGINE_FIELDS_INLINE(__VA_ARGS__)                                                       \
    ::Engine::Ref<::Engine::GameObject> ObjectField(std::string_view name) const override { \
      ENGINE_FOR_EACH(TARV_ACTION_SET_OBJECT_FIELD_CASE, __VA_ARGS__)                       \
      return {};                                                                            \
    }                                                                                       \
    ::Engine::Ref<::Engine::GameObject> __VA_ARGS__;                                        \
  };
