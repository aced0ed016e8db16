/*
 * Keeps a call counter and a replaceable loader in function-local statics, handed out by
 * reference, and returns them to zero and empty on the engine's static reset.
 */
#include "Tarv.UI/Character/Profile/ProfileStandins.h"

#include <utility>

#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Standins {

int& ShopSceneOpener::OpenCount() {
  static int count = 0;
  return count;
}

RenamePreviewSource::Loader& RenamePreviewSource::Current() {
  static Loader loader;
  return loader;
}

}  // namespace Tarv::UI::Standins

ENGINE_STATIC_RESET("Tarv::UI::Standins", {
  Tarv::UI::Standins::ShopSceneOpener::OpenCount() = 0;
  Tarv::UI::Standins::RenamePreviewSource::Current() = {};
})
