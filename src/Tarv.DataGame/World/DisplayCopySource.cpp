#include "Tarv.DataGame/World/DisplayCopySource.h"

#include "Tarv.DataGame/World/DisplayCopyHost.h"
#include "engine/scene/Transform.h"

namespace Tarv::DataGame {

Engine::Ref<Engine::GameObject> DisplayCopySource::GetTarget() const {
  if (target_) return target_;
  Engine::Ref<Engine::Transform> own = GetTransform();
  if (own->ChildCount() > 0) return own->GetChild(0)->GetGameObject();
  return nullptr;
}

void DisplayCopySource::SetTargetActive(bool active) {
  if (Engine::Ref<Engine::GameObject> target = GetTarget()) target->SetActive(active);
}

void DisplayCopySource::Show() {
  HideTarget();
  if (!DisplayCopyHost::Instance()) return;
  RemoveCopy();
  copy_ = DisplayCopyHost::Instance()->CreateCopy(Engine::Ref<DisplayCopySource>(this));
}

void DisplayCopySource::Rebuild() {
  if (!DisplayCopyHost::Instance()) return;
  RemoveCopy();
  copy_ = DisplayCopyHost::Instance()->CreateCopy(Engine::Ref<DisplayCopySource>(this));
}

void DisplayCopySource::RemoveCopy() {
  Engine::Ref<DisplayCopyHost> host = DisplayCopyHost::Instance();
  if (!host) return;
  if (copy_) host->RemoveCopy(copy_);
  copy_.Reset();
}

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::DisplayCopySource)
