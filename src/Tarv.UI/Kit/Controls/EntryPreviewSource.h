#pragma once
// Where the entry pictures come from, for the cards and popups that preview an entry by its id:
//   EntryPreviewSource  loads the picture of an entry id (the content's, unless a test puts in
//                       another)
// Owned by: static state, reset with the engine statics. Thread: main thread.

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI::Standins {

struct EntryPreviewSource {
  using Loader = std::function<Engine::Task<Engine::Ref<Engine::Sprite>>(std::string)>;
  // The content's entry pictures (ContentGetters::GetEntryPictureAsync); none for an id
  // without one. Tests may put a loader of their own in.
  static Loader Content();
  // The loader in use: Content() unless replaced.
  static Loader& Current();
};

}  // namespace Tarv::UI::Standins
