#include "Tarv.DataGame/World/DisplayCopyHost.h"

#include <algorithm>
#include <string>

#include "Tarv.Core/Rendering/CopySettings.h"
#include "Tarv.DataGame/DataGameTexts.h"
#include "Tarv.DataGame/World/DisplayCopySource.h"
#include "engine/runtime/StaticReset.h"
#include "engine/scene/Debug.h"

namespace Tarv::DataGame {
namespace {

Engine::Ref<DisplayCopyHost>& RegisteredHost() {
  static Engine::Ref<DisplayCopyHost> host;
  return host;
}

}  // namespace

Engine::Ref<DisplayCopyHost> DisplayCopyHost::Instance() { return RegisteredHost(); }

void DisplayCopyHost::SetInstance(Engine::Ref<DisplayCopyHost> host) {
  RegisteredHost() = std::move(host);
}

void DisplayCopyHost::ResetStatics() { RegisteredHost().Reset(); }

void DisplayCopyHost::Register() {
  const Engine::Ref<DisplayCopyHost>& current = RegisteredHost();
  if (current && current.Get() != this) {
    Engine::Debug::LogWarning(DataGameTexts::kProxyHostDuplicate, this);
    return;
  }
  RegisteredHost() = Engine::Ref<DisplayCopyHost>(this);
}

void DisplayCopyHost::Unregister() {
  // By identity: a destroyed host compares equal to every empty handle.
  if (RegisteredHost().Identity() == Engine::Ref<DisplayCopyHost>(this).Identity())
    RegisteredHost().Reset();
}

Engine::Ref<Engine::GameObject> DisplayCopyHost::CreateCopy(
    const Engine::Ref<DisplayCopySource>& source) {
  if (!source) return nullptr;
  Engine::Ref<Engine::GameObject> target = source->GetTarget();
  if (!target) return nullptr;

  Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create(source->Name());
  root->GetTransform()->SetParent(GetRoot(), false);
  CopyLocalPose(source->GetTransform(), root->GetTransform());

  if (auto settings = source->GetComponentInParent<Tarv::Core::CopySettings>(true)) {
    auto copied = root->AddComponent<Tarv::Core::CopySettings>();
    copied->SetValueA(settings->ValueA());
    copied->SetValueB(settings->ValueB());
  }

  Engine::Ref<Engine::GameObject> clone =
      Engine::Object::Instantiate(target, root->GetTransform(), false);
  clone->SetName(target->Name());
  CopyLocalPose(target->GetTransform(), clone->GetTransform());
  clone->SetActive(true);
  root->SetActive(true);

  copies_.push_back(root);
  return root;
}

void DisplayCopyHost::RemoveCopy(const Engine::Ref<Engine::GameObject>& copy) {
  if (!copy.IsAssigned()) return;
  const auto listed = std::find_if(copies_.begin(), copies_.end(), [&copy](const auto& entry) {
    return entry.Identity() == copy.Identity();
  });
  if (listed == copies_.end()) return;
  copies_.erase(listed);
  Engine::Object::Destroy(copy);
}

void DisplayCopyHost::ClearCopies() {
  for (const auto& copy : copies_) {
    if (copy) Engine::Object::Destroy(copy);
  }
  copies_.clear();
}

Engine::Ref<Engine::Transform> DisplayCopyHost::GetRoot() const {
  if (copyRoot_) return copyRoot_;
  return GetTransform();
}

void DisplayCopyHost::CopyLocalPose(const Engine::Ref<Engine::Transform>& from,
                                    const Engine::Ref<Engine::Transform>& to) {
  if (!from || !to) return;
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
}

ENGINE_STATIC_RESET("Tarv::DataGame::DisplayCopyHost",
                    { Tarv::DataGame::DisplayCopyHost::ResetStatics(); })

}  // namespace Tarv::DataGame

ENGINE_DEFINE_FIELDS(Tarv::DataGame::DisplayCopyHost)
