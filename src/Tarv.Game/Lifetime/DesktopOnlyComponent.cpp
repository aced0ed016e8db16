#include "Tarv.Game/Lifetime/DesktopOnlyComponent.h"

#include "Tarv.Libs/Platform.h"

namespace Tarv::Game {

void DesktopOnlyComponent::CheckPlatform() {
  if (!Libs::Platform::IsDesktop()) Engine::Object::Destroy(Engine::Ref<Engine::Object>(this));
}

}  // namespace Tarv::Game
