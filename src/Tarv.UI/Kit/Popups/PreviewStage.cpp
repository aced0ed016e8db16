/*
 * Runs a small stage on which previewed objects and a display unit are placed. Registering puts
 * the stage into a shared slot and keeps the handler found there, to be put back later. SetKind
 * must come after the holders are set, because it copies the references that later placement uses;
 * until then the target holder is empty and attaching to it or moving towards it does nothing.
 */
#include "Tarv.UI/Kit/Popups/PreviewStage.h"

#include <utility>

#include "Tarv.Core/Registry/SceneReferenceRegistry.h"
#include "Tarv.DataGame/Battle/UnitBehaviour.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/Quaternion.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Tarv::UI {

void PreviewStage::SetObjects(ObjectRef holderA, ObjectRef holderB, ObjectRef holderC,
                              ObjectRef unitRoot,
                              Engine::Ref<DataGame::CharacterAppearance> appearance) {
  holderA_ = std::move(holderA);
  holderB_ = std::move(holderB);
  holderC_ = std::move(holderC);
  unitRoot_ = std::move(unitRoot);
  appearance_ = std::move(appearance);
}

void PreviewStage::Register() {
  auto current = Core::SceneReferenceRegistry::GetSlot3();
  // Without this check a second registration would store the stage as its own previous handler.
  if (current.Holds(this)) return;
  previousHost_ = std::move(current);
  Core::SceneReferenceRegistry::SetSlot3(Core::SlotRef<Core::IAnchorHandlerSlot>(
      static_cast<Core::IAnchorHandlerSlot*>(this)));
}

void PreviewStage::Unregister() {
  // If another handler has taken the slot since, it stays in place. This also makes the second
  // call harmless when both OnDisable and OnDestroy run.
  if (!Core::SceneReferenceRegistry::GetSlot3().Holds(this)) return;
  Core::SceneReferenceRegistry::SetSlot3(previousHost_);
  previousHost_ = nullptr;
}

void PreviewStage::SetKind(std::string key) {
  kindKey_ = std::move(key);
  currentObject_ = holderC_;
  // "costume" and "mount" target holder A; any other key, even an unknown one, targets holder B.
  targetHolder_ = IsFrontKind(kindKey_) ? holderA_ : holderB_;
}

void PreviewStage::PlaceUnder(const ObjectRef& item, const ObjectRef& holder) {
  if (!item || !holder) return;
  const auto transform = item->GetTransform();
  transform->SetParent(holder->GetTransform(), false);
  transform->SetLocalPosition(Engine::Vector3::Zero());
}

// For the primary kind, useItem false moves the current object, which SetKind made holder C, under
// the target holder. The four other known kinds ignore useItem and go under holder C rather than
// the target holder. Unknown kinds place nothing.
void PreviewStage::PlaceByKind(const ObjectRef& item, bool useItem) {
  if (kindKey_ == kPrimaryKind) {
    PlaceUnder(useItem ? item : currentObject_, targetHolder_);
    return;
  }
  if (kindKey_ == kThirdKind || kindKey_ == kFourthKind || kindKey_ == kFifthKind ||
      kindKey_ == kSecondKind) {
    PlaceUnder(item, holderC_);
  }
}

void PreviewStage::AttachAtOrigin(const ObjectRef& item) { PlaceUnder(item, targetHolder_); }

void PreviewStage::Detach(const ObjectRef& item) { (void)item; }

void PreviewStage::AttachScaled(const ObjectRef& item, Engine::Vector2 scale) {
  // Checked here too, so that an item that cannot be attached keeps its scale.
  if (!item || !targetHolder_) return;
  AttachAtOrigin(item);
  item->GetTransform()->SetLocalScale({scale.x, scale.y, 1.0f});
}

Engine::CoroutineHandle PreviewStage::MoveToTarget(const ObjectRef& item, float duration,
                                                   Engine::Vector3 offset) {
  if (!item || !targetHolder_) return {};
  const auto holder = targetHolder_->GetTransform();
  item->GetTransform()->SetParent(holder, true);
  // The target is a world position computed once, so the routine does not follow a holder that
  // moves later.
  return StartCoroutine(MoveRoutine(item, holder->Position() + offset, duration));
}

Engine::Coroutine PreviewStage::MoveRoutine(ObjectRef item, Engine::Vector3 target,
                                            float duration) {
  if (!item) co_return;
  const auto start = item->GetTransform()->Position();
  // Constant speed: 6 units in 2 seconds gives 3 per second, so a 0.5 second frame moves 1.5
  // units. A duration of zero or less skips the loop and puts the item straight on the target.
  const float speed = duration > 0.0f ? Engine::Vector3::Distance(start, target) / duration : 0.0f;
  float elapsed = 0.0f;
  while (elapsed < duration) {
    const float delta = Engine::Time::DeltaTime();
    elapsed += delta;
    // The item may have been destroyed while the coroutine was suspended between frames.
    if (!item) co_return;
    const auto transform = item->GetTransform();
    transform->SetPosition(Engine::Vector3::MoveTowards(transform->Position(), target, delta * speed));
    co_yield nullptr;
  }
  if (item) item->GetTransform()->SetPosition(target);
}

void PreviewStage::ActivateChain(const Engine::Component& stop,
                                 Engine::Ref<Engine::Transform> start) {
  const auto end = stop.GetTransform();
  // Walks upwards and leaves the stop object itself untouched. If stop is not an ancestor of
  // start, every object up to the top of the hierarchy is activated.
  for (auto transform = std::move(start); transform && transform != end;
       transform = transform->Parent()) {
    transform->GetGameObject()->SetActive(true);
  }
}

// Both preconditions are checked before anything is activated or created. Each call adds a unit;
// one spawned earlier is not removed.
void PreviewStage::SpawnUnit(const ObjectRef& prefab) {
  if (!prefab) throw Engine::ArgumentNullError("prefab");
  if (!unitRoot_) throw Engine::InvalidOperationError("The preview stage has no unit root");
  ActivateChain(*this, unitRoot_->GetTransform());
  auto instance = Engine::Object::Instantiate(prefab, unitRoot_->GetTransform(), false);
  auto unit = instance->GetComponent<DataGame::UnitBehaviour>();
  if (!unit) {
    // The copy already sits under the unit root, so it is destroyed before throwing to avoid
    // leaving it on the stage.
    Engine::Object::Destroy(instance);
    throw Engine::InvalidOperationError(std::string(kNoUnitBehaviour));
  }
  const auto transform = instance->GetTransform();
  transform->SetLocalPosition(Engine::Vector3::Zero());
  transform->SetLocalRotation(Engine::Quaternion::Identity());
  transform->SetLocalScale(unit->GetDisplayScale());
  instance->SetActive(true);
  unit->InitForDisplay();
  unit->SetClickable(false);
}

PreviewStage::ObjectRef PreviewStage::GetAppearanceObject() const {
  return appearance_ ? appearance_->GetGameObject() : ObjectRef();
}

}  // namespace Tarv::UI

ENGINE_DEFINE_FIELDS(Tarv::UI::PreviewStage)
