#pragma once
// The scene's one builder of display copies: copies of objects that must be shown under
// another root (one drawn by another camera or canvas) than where they live. It builds each
// copy on a root object of its own under CopyRoot, remembers it, and removes it when asked.
// The first host to come up registers itself as Instance; a later one warns and stays out
// until the first goes.
// Owned by: its GameObject (it owns the copies it built, which live under its root).
// Thread: main thread.

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

class DisplayCopySource;

class DisplayCopyHost final : public Engine::Behaviour {
  ENGINE_COMPONENT(DisplayCopyHost, Engine::Behaviour)
  ENGINE_FIELDS(copyRoot_)

 public:
  DisplayCopyHost() = default;

  // The registered host; empty when none is (or it was destroyed).
  static Engine::Ref<DisplayCopyHost> Instance();
  static void SetInstance(Engine::Ref<DisplayCopyHost> host);
  static void ResetStatics();

  Engine::Ref<Engine::Transform> CopyRoot() const { return copyRoot_; }
  void SetCopyRoot(Engine::Ref<Engine::Transform> root) { copyRoot_ = std::move(root); }
  const std::vector<Engine::Ref<Engine::GameObject>>& Copies() const { return copies_; }

  // Becomes Instance unless another live host is; then a warning, and nothing else.
  void Register();
  // Leaves Instance when it is this host.
  void Unregister();

  // A copy of the source's target under GetRoot(): a root object named like the source, in
  // the source's local pose and with the source's nearest CopySettings values, holding a
  // clone of the target named like it, in its local pose, active. None without a source or
  // a target.
  Engine::Ref<Engine::GameObject> CreateCopy(const Engine::Ref<DisplayCopySource>& source);
  // Destroys a copy this host lists; anything else is left alone.
  void RemoveCopy(const Engine::Ref<Engine::GameObject>& copy);
  void ClearCopies();
  Engine::Ref<Engine::Transform> GetRoot() const;
  // `to` takes the local position, rotation and scale of `from`; nothing when either is
  // missing.
  static void CopyLocalPose(const Engine::Ref<Engine::Transform>& from,
                            const Engine::Ref<Engine::Transform>& to);

 protected:
  void Awake() override { Register(); }
  void OnDestroy() override { Unregister(); }

 private:
  Engine::Ref<Engine::Transform> copyRoot_;
  std::vector<Engine::Ref<Engine::GameObject>> copies_;
};

}  // namespace Tarv::DataGame
