#include "Tarv.Game/Lifetime/BundleCacheCleaner.h"

#include "Tarv.Game/GameTexts.h"
#include "engine/content/Addressables.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::Game {

void BundleCacheCleaner::CleanBundleCache() {
  Engine::AsyncOperationHandle<bool> handle = Engine::Addressables::CleanBundleCache();
  handle.OnCompleted([](const Engine::AsyncOperationHandle<bool>& done) {
    if (done.Status() != Engine::AsyncOperationStatus::Succeeded) {
      Engine::Debug::LogWarning(
          Engine::Format(GameTexts::kBundleCleanFailedFormat, done.OperationExceptionText()));
    }
    Engine::Addressables::Release(done);
  });
}

}  // namespace Tarv::Game
