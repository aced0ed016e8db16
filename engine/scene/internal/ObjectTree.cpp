/*
 * Sends activation and destruction messages to behaviours, and keeps the object tree, its cached
 * active flags and its memory consistent while those callbacks run arbitrary code. Walks collect
 * nodes or components first and check their state again before sending. Destroying an object flags
 * its subtree, deactivates it, finishes its components, marks everything dead, then detaches and
 * buries the root. Two static lists carry work between calls: queued destroys wait for
 * RunDeferredDestroys, buried objects for FlushGraveyard.
 */
#include "engine/scene/Debug.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/internal/Lifecycle.h"

namespace Engine {
namespace {

std::vector<std::shared_ptr<Object>>& DeferredQueue() {
  static auto* queue = new std::vector<std::shared_ptr<Object>>;  // never destroyed
  return *queue;
}

std::vector<std::shared_ptr<Object>>& Graveyard() {
  static auto* graveyard = new std::vector<std::shared_ptr<Object>>;  // never destroyed
  return *graveyard;
}

// Call it only inside a catch handler: the bare throw raises the current exception again to sort
// it by type, and with none in flight it ends the program.
void LogFailure(const Object* context) {
  try {
    throw;
  } catch (const std::exception& error) {
    Debug::LogException(error, context);
  } catch (...) {
    Debug::LogException(std::current_exception(), context);
  }
}

}  // namespace

// ---- ComponentLifecycle ----

void ComponentLifecycle::Call(Behaviour& behaviour, void (Behaviour::*message)()) {
  try {
    (behaviour.*message)();
  } catch (...) {
    LogFailure(&behaviour);
  }
}

template <class Arg>
void ComponentLifecycle::Call(Behaviour& behaviour, void (Behaviour::*message)(Arg), Arg argument) {
  try {
    (behaviour.*message)(argument);
  } catch (...) {
    LogFailure(&behaviour);
  }
}
// The template's body is visible only in this .cpp, so a message with another argument type needs
// its own instantiation here to link elsewhere.
template void ComponentLifecycle::Call<bool>(Behaviour&, void (Behaviour::*)(bool), bool);

void ComponentLifecycle::Activate(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr || !behaviour->IsAlive() || behaviour->destroying_) return;
  if (!behaviour->awoken_) {
    // Set before the call, so an activation nested inside Awake does not run Awake again; an Awake
    // that throws counts as done.
    behaviour->awoken_ = true;
    Call(*behaviour, &Behaviour::Awake);
  }
  GameObject* owner = behaviour->OwnerUnchecked();
  // Awake may have destroyed the behaviour or switched its object off, so the state is read again
  // before OnEnable.
  if (!behaviour->IsAlive() || behaviour->destroying_ || owner == nullptr ||
      !owner->ActiveInHierarchy()) {
    return;
  }
  if (behaviour->enabled_ && !behaviour->enableNotified_) {
    behaviour->enableNotified_ = true;
    // Listed before OnEnable: if that callback leads to Deactivate, Remove finds the entry. In the
    // other order a disabled behaviour would end up listed.
    BehaviourUpdater::Add(*behaviour);
    Call(*behaviour, &Behaviour::OnEnable);
  }
}

void ComponentLifecycle::Deactivate(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  CoroutineScheduler::StopAll(*behaviour);
  if (behaviour->enableNotified_) {
    // Cleared first, so a nested Deactivate or a later Finish cannot send a second OnDisable for
    // the same OnEnable.
    behaviour->enableNotified_ = false;
    BehaviourUpdater::Remove(*behaviour);
    Call(*behaviour, &Behaviour::OnDisable);
  }
}

// Both destroy paths set destroying_ on the component before calling this, so Activate refuses to
// wake it again from OnDisable or OnDestroy.
void ComponentLifecycle::Finish(Component& component) {
  auto* behaviour = dynamic_cast<Behaviour*>(&component);
  if (behaviour == nullptr) return;
  CoroutineScheduler::StopAll(*behaviour);
  if (behaviour->enableNotified_) {
    // Destroyed while still enabled (a component destroyed on its own).
    behaviour->enableNotified_ = false;
    BehaviourUpdater::Remove(*behaviour);
    Call(*behaviour, &Behaviour::OnDisable);
  }
  if (behaviour->awoken_ && !behaviour->destroyNotified_) {
    behaviour->destroyNotified_ = true;
    Call(*behaviour, &Behaviour::OnDestroy);
  }
  CoroutineScheduler::StopAll(*behaviour);  // OnDestroy may have started one
  CoroutineScheduler::CancelInvokes(*behaviour, std::nullopt);
  BehaviourUpdater::Remove(*behaviour);
  if (behaviour->destroySource_) {
    // A throwing Cancel is logged here, so the destruction of the remaining components still goes
    // on.
    try {
      behaviour->destroySource_->Cancel();
    } catch (...) {
      LogFailure(behaviour);
    }
  }
}

// ---- ObjectTree: activation ----

std::vector<std::shared_ptr<GameObject>> ObjectTree::Subtree(GameObject& root) {
  std::vector<std::shared_ptr<GameObject>> nodes;
  // An object that no shared_ptr owns gives an empty list.
  std::shared_ptr<GameObject> self =
      std::static_pointer_cast<GameObject>(root.weak_from_this().lock());
  if (!self) return nodes;
  // Depth first, parents first.
  std::vector<std::shared_ptr<GameObject>> stack{std::move(self)};
  while (!stack.empty()) {
    std::shared_ptr<GameObject> node = std::move(stack.back());
    stack.pop_back();
    const auto& children = node->transform_->children_;
    // Pushed in reverse because the stack pops from its end: children A, B go in as B, A, so A and
    // its whole subtree come out before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

void ObjectTree::RefreshActivation(GameObject& start) {
  // Owning pointers, so a node that a callback removes stays valid until pass 2 is over.
  std::vector<std::shared_ptr<GameObject>> activated;
  std::vector<std::shared_ptr<GameObject>> deactivated;
  // Pass 1: update the cached flags, parents first. A node whose state does not change
  // leaves its subtree unchanged too.
  std::vector<GameObject*> stack{&start};
  while (!stack.empty()) {
    GameObject* node = stack.back();
    stack.pop_back();
    const Transform* parent = node->transform_->parent_;
    // Reads the parent's cached flag, which is why parents must be refreshed first. A node with
    // destroying_ set always comes out inactive; DestroyGameObject relies on this to switch its
    // subtree off.
    const bool active = node->activeSelf_ && !node->destroying_ && node->IsAlive() &&
                        (parent != nullptr ? parent->OwnerUnchecked()->activeInHierarchy_
                                           : SceneManager::ObjectsMayBeActive(node->sceneHandle_));
    // Example: a parent is switched off while its child already has activeSelf_ false. The child's
    // cached flag was false before, so the walk stops there and nothing below it is messaged.
    if (active == node->activeInHierarchy_) continue;
    node->activeInHierarchy_ = active;
    auto owned = std::static_pointer_cast<GameObject>(node->weak_from_this().lock());
    (active ? activated : deactivated).push_back(std::move(owned));
    const auto& children = node->transform_->children_;
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(it->get());
  }
  // Pass 2: the messages, parents first. A callback may change states again; each node is
  // messaged only while it still is in the state it was refreshed to.
  for (const auto& node : deactivated) {
    if (!node || node->activeInHierarchy_) continue;
    // A copy, because a callback may add or remove components and so invalidate iterators of the
    // live vector.
    const auto components = node->components_;
    for (const auto& component : components) {
      // Behaviours not reached yet still have enableNotified_ set, so the activation that a
      // callback caused sends them no second OnEnable.
      if (node->activeInHierarchy_) break;
      ComponentLifecycle::Deactivate(*component);
    }
  }
  for (const auto& node : activated) {
    if (!node || !node->activeInHierarchy_ || !node->IsAlive()) continue;
    const auto components = node->components_;
    for (const auto& component : components) {
      if (!node->activeInHierarchy_) break;
      ComponentLifecycle::Activate(*component);
    }
  }
}

// ---- ObjectTree: destruction ----

void ObjectTree::DestroyGameObject(GameObject& object) {
  if (!object.IsAlive() || object.destroying_) return;
  const std::vector<std::shared_ptr<GameObject>> nodes = Subtree(object);
  // The whole subtree is flagged before the first message, so a callback that destroys one of
  // these objects again returns at once.
  for (const auto& node : nodes) node->destroying_ = true;
  // Deactivate first: OnDisable, coroutines stopped.
  RefreshActivation(object);
  for (const auto& node : nodes) {
    const auto components = node->components_;
    for (const auto& component : components) {
      if (component->IsAlive() && !component->destroying_) {
        component->destroying_ = true;
        ComponentLifecycle::Finish(*component);
      }
    }
  }
  // Read before the link is cleared below; the old parent is told last, once the child has left
  // its list.
  GameObject* oldParent = object.transform_->parent_ != nullptr
                              ? object.transform_->parent_->OwnerUnchecked()
                              : nullptr;
  // Marked dead only after the Finish loop, so no OnDestroy sent there finds part of the subtree
  // already dead because of this step.
  for (const auto& node : nodes) {
    for (const auto& component : node->components_) component->MarkDestroyed();
    node->MarkDestroyed();
    SceneChanges::Mark();
  }
  std::shared_ptr<GameObject> owned = Detach(object);
  object.transform_->parent_ = nullptr;
  if (owned) Bury(std::move(owned));
  if (oldParent != nullptr && oldParent->IsAlive() && !oldParent->destroying_) {
    oldParent->transform_->OnChildrenChanged();
    SendChildrenChanged(*oldParent);
  }
}

void ObjectTree::DestroyComponent(Component& component) {
  if (!component.IsAlive() || component.destroying_) return;
  GameObject* owner = component.gameObject_;
  // Code throughout the tree walks follows transform_ without a null check, so an object must keep
  // its Transform as long as it exists.
  if (owner != nullptr && &component == owner->transform_) {
    Debug::LogError(
        "Can't destroy the Transform of '" + owner->Name() + "'; destroy the GameObject instead",
        &component);
    return;
  }
  component.destroying_ = true;
  // The reference passed in owns nothing; this keeps the component valid through its own callbacks
  // and the erase.
  std::shared_ptr<Object> keep = component.weak_from_this().lock();
  ComponentLifecycle::Finish(component);
  component.MarkDestroyed();
  SceneChanges::Mark();
  if (owner != nullptr) {
    auto& components = owner->components_;
    // Searched only now, since the callbacks in Finish may have changed the vector.
    for (auto it = components.begin(); it != components.end(); ++it) {
      if (it->get() == &component) {
        Bury(*it);
        components.erase(it);
        break;
      }
    }
  }
}

// Neither detaches nor buries: ownership stays with the caller. The destroying_ flags also make
// later destroy calls on these objects return at once.
void ObjectTree::ReleaseSilently(GameObject& root) {
  for (const auto& node : Subtree(root)) {
    node->destroying_ = true;
    node->activeInHierarchy_ = false;
    for (const auto& component : node->components_) {
      component->destroying_ = true;
      if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
        CoroutineScheduler::StopAll(*behaviour);
        CoroutineScheduler::CancelInvokes(*behaviour, std::nullopt);
        BehaviourUpdater::Remove(*behaviour);
        behaviour->enableNotified_ = false;
      }
      component->MarkDestroyed();
    }
    node->MarkDestroyed();
    SceneChanges::Mark();
  }
}

// ---- ObjectTree: structure ----

std::shared_ptr<GameObject> ObjectTree::Detach(GameObject& object) {
  Transform* parent = object.transform_->parent_;
  if (parent == nullptr) {
    // A root with scene handle 0 is not looked up in SceneManager; the caller just gets a further
    // share of it.
    if (object.sceneHandle_ == 0) {
      return std::static_pointer_cast<GameObject>(object.weak_from_this().lock());
    }
    return SceneManager::RemoveRoot(object);
  }
  auto& siblings = parent->children_;
  for (auto it = siblings.begin(); it != siblings.end(); ++it) {
    if (it->get() == &object) {
      // Moved out before the erase, which could otherwise drop the last owner. The object's
      // parent_ still points at the old parent, so the caller has to reset it, as
      // DestroyGameObject does.
      std::shared_ptr<GameObject> owned = std::move(*it);
      siblings.erase(it);
      return owned;
    }
  }
  return std::static_pointer_cast<GameObject>(object.weak_from_this().lock());
}

void ObjectTree::SetScene(GameObject& root, std::int32_t sceneHandle) {
  for (const auto& node : Subtree(root)) node->sceneHandle_ = sceneHandle;
}

void ObjectTree::SendParentChanged(GameObject& root) {
  for (const auto& node : Subtree(root)) {
    if (!node->activeInHierarchy_) continue;
    const auto components = node->components_;
    for (const auto& component : components) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      // Behaviours that have not had Awake are skipped, so this message cannot arrive before it.
      if (behaviour != nullptr && behaviour->IsAlive() && behaviour->awoken_) {
        ComponentLifecycle::Call(*behaviour, &Behaviour::OnTransformParentChanged);
      }
    }
  }
}

// Reaches the components of the parent itself only, not those of its descendants.
void ObjectTree::SendChildrenChanged(GameObject& parent) {
  if (!parent.activeInHierarchy_) return;
  const auto components = parent.components_;
  for (const auto& component : components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (behaviour != nullptr && behaviour->IsAlive() && behaviour->awoken_) {
      ComponentLifecycle::Call(*behaviour, &Behaviour::OnTransformChildrenChanged);
    }
  }
}

// ---- Deferred destruction and the graveyard ----

void ObjectTree::QueueDestroy(const std::shared_ptr<Object>& object) {
  DeferredQueue().push_back(object);
}

void ObjectTree::RunDeferredDestroys() {
  // A destroy requested by an OnDestroy of this phase runs in this phase too; the rounds
  // are bounded so that an object re-creating itself on destroy cannot hang the frame.
  for (int round = 0; round < 64 && !DeferredQueue().empty(); ++round) {
    std::vector<std::shared_ptr<Object>> batch;
    // Swapped out so that DestroyNow can queue more without disturbing the loop: if A's OnDestroy
    // queues B, A goes in round 0 and B in round 1. Whatever is left after 64 rounds waits for the
    // next call.
    batch.swap(DeferredQueue());
    for (const auto& object : batch) {
      object->destroyQueued_ = false;
      if (object->IsAlive()) object->DestroyNow();
    }
  }
}

void ObjectTree::Bury(std::shared_ptr<Object> object) { Graveyard().push_back(std::move(object)); }

void ObjectTree::FlushGraveyard() {
  // Releasing memory may run destructors that bury more (a coroutine frame's locals).
  while (!Graveyard().empty()) {
    std::vector<std::shared_ptr<Object>> released;
    // The swap leaves the graveyard empty before the destructors run at the end of the iteration,
    // so Bury never pushes into a vector being cleared.
    released.swap(Graveyard());
  }
}

void ObjectTree::Reset() {
  // Pending destroys are dropped without running DestroyNow. Ids restart last, after the flushed
  // objects are gone.
  DeferredQueue().clear();
  FlushGraveyard();
  detail::ResetInstanceIds();
}

}  // namespace Engine
