#include "Tarv.UI/Battle/Modes/PlayerStateSnapshot.h"

#include <utility>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "engine/scene/SceneManager.h"

namespace Tarv::UI::BattleModes {

PlayerStateSnapshot::PlayerStateSnapshot(Engine::Scene scene)
    : manager_(Managers::PlayerStateManager::TryGetInstance()),
      scene_(scene),
      self_(std::make_shared<PlayerStateSnapshot*>(this)) {
  if (manager_) {
    savedList_ = manager_->PickList;
    savedUnits_ = manager_->Entries();
  }
  // The handler holds a weak handle: a snapshot dropped while the unload event runs is not
  // reached through the event's copy of its handler list.
  std::weak_ptr<PlayerStateSnapshot*> self = self_;
  unloadToken_ = Engine::SceneManager::SceneUnloaded().Add([self](Engine::Scene unloaded) {
    if (std::shared_ptr<PlayerStateSnapshot*> live = self.lock()) (*live)->OnSceneUnloaded(unloaded);
  });
  listening_ = true;
}

PlayerStateSnapshot::~PlayerStateSnapshot() { StopListening(); }

void PlayerStateSnapshot::StopListening() {
  if (!listening_) return;
  listening_ = false;
  Engine::SceneManager::SceneUnloaded().Remove(unloadToken_);
}

void PlayerStateSnapshot::OnSceneUnloaded(Engine::Scene scene) {
  if (scene == scene_) Restore();
}

void PlayerStateSnapshot::Restore() {
  if (restored_) return;
  restored_ = true;
  StopListening();
  if (!manager_) return;
  manager_->PickList = savedList_;
  // The setter leases the saved profiles' assets again and lets the mode's leases go.
  manager_->SetEntries(savedUnits_);
  Core::TypeEventBus::Publish(Managers::PickListChanged{});
}

}  // namespace Tarv::UI::BattleModes
