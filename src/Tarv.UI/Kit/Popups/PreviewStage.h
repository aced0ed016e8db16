#pragma once
// PreviewStage: the root of the small off-screen scene the object preview popup spawns: the
// player's unit root, the player's appearance and three holders that previewed objects attach
// to. While it is the current anchor handler (scene slot 3) the world-object code attaches,
// moves and scales objects through it; the kind key of the previewed definition chooses the
// holders. Hosts stack: a stage remembers the handler it replaced and gives the slot back only
// while it still holds it.
// Owned by: its GameObject (spawned and destroyed by the preview popup). Thread: main thread.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarv.Core/Registry/SceneSlotInterfaces.h"
#include "Tarv.Core/Registry/SlotRef.h"
#include "Tarv.DataGame/Figures/CharacterAppearance.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"

namespace Tarv::UI {

class PreviewStage final : public Engine::Behaviour, public Core::IAnchorHandlerSlot {
  ENGINE_COMPONENT(PreviewStage, Engine::Behaviour)
  ENGINE_FIELDS(holderA_, holderB_, holderC_, unitRoot_, appearance_)

 public:
  using ObjectRef = Engine::Ref<Engine::GameObject>;

  // The kind keys of the content. The first two are the front kinds (holder A receives them);
  // the primary kind is also what the popup parents to the target holder.
  static constexpr std::string_view kPrimaryKind = "costume";
  static constexpr std::string_view kSecondKind = "mount";
  static constexpr std::string_view kThirdKind = "aura";
  static constexpr std::string_view kFourthKind = "pet";
  static constexpr std::string_view kFifthKind = "effect";
  static constexpr std::string_view kNoUnitBehaviour =
      "The preview unit prefab carries no unit behaviour";

  PreviewStage() = default;

  // ---- Host
  void Register();
  void Unregister();
  void SetKind(std::string key);
  const std::string& KindKey() const { return kindKey_; }

  // ---- The stage's objects
  void SpawnUnit(const ObjectRef& prefab);
  ObjectRef GetAppearanceObject() const;
  static void ActivateChain(const Engine::Component& stop, Engine::Ref<Engine::Transform> start);

  const ObjectRef& TargetHolder() const { return targetHolder_; }
  const ObjectRef& CurrentObject() const { return currentObject_; }
  const ObjectRef& HolderC() const { return holderC_; }
  const ObjectRef& UnitRoot() const { return unitRoot_; }
  const Engine::Ref<DataGame::CharacterAppearance>& Appearance() const { return appearance_; }
  // Set-up for stages built in code (the prefab sets them otherwise).
  void SetObjects(ObjectRef holderA, ObjectRef holderB, ObjectRef holderC, ObjectRef unitRoot,
                  Engine::Ref<DataGame::CharacterAppearance> appearance);

  // ---- Placement, as the world-object code asks for it
  void PlaceByKind(const ObjectRef& item, bool useItem);
  void AttachAtOrigin(const ObjectRef& item);
  void Detach(const ObjectRef& item);
  Engine::CoroutineHandle MoveToTarget(const ObjectRef& item, float duration,
                                       Engine::Vector3 offset);
  void AttachScaled(const ObjectRef& item, Engine::Vector2 scale);
  static Engine::Coroutine MoveRoutine(ObjectRef item, Engine::Vector3 target, float duration);

  // ---- The anchor handler slot
  void Register(const ObjectRef& object, bool flag) override { PlaceByKind(object, flag); }
  bool Present(const ObjectRef& object) override {
    AttachAtOrigin(object);
    return true;
  }
  void Leave(const ObjectRef& object) override { Detach(object); }
  void AttachWithOffset(const ObjectRef& object, float duration, Engine::Vector3 offset) override {
    MoveToTarget(object, duration, offset);
  }
  void Attach(const ObjectRef& object, Engine::Vector2 scale) override {
    AttachScaled(object, scale);
  }
  // The order is the battle stage's business; the preview stage only scales.
  void AddLayer(const ObjectRef& group, Engine::Vector2 scale, std::int32_t index) override {
    (void)index;
    AttachScaled(group, scale);
  }

 protected:
  void OnEnable() override { Register(); }
  void OnDisable() override { Unregister(); }
  void OnDestroy() override { Unregister(); }

 private:
  static bool IsFrontKind(std::string_view key) { return key == kPrimaryKind || key == kSecondKind; }
  static void PlaceUnder(const ObjectRef& item, const ObjectRef& holder);

  ObjectRef holderA_;
  ObjectRef holderB_;
  ObjectRef holderC_;
  ObjectRef unitRoot_;
  Engine::Ref<DataGame::CharacterAppearance> appearance_;
  std::string kindKey_;
  ObjectRef currentObject_;
  ObjectRef targetHolder_;
  Core::SlotRef<Core::IAnchorHandlerSlot> previousHost_;
};

}  // namespace Tarv::UI
