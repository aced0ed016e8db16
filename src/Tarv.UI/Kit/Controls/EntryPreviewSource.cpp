/*
 * Holds one replaceable picture loader in static storage, which starts as the content's.
 */
#include "Tarv.UI/Kit/Controls/EntryPreviewSource.h"

#include <utility>

#include "Tarv.Services/ContentGetters.h"
#include "engine/runtime/StaticReset.h"

namespace Tarv::UI::Standins {

EntryPreviewSource::Loader EntryPreviewSource::Content() {
  return
      [](std::string id) { return Services::ContentGetters::GetEntryPictureAsync(std::move(id)); };
}

EntryPreviewSource::Loader& EntryPreviewSource::Current() {
  // Built on the first call; the returned reference lets callers assign another loader.
  static Loader loader = Content();
  return loader;
}

}  // namespace Tarv::UI::Standins

// Drops a replaced loader at a static reset.
ENGINE_STATIC_RESET("Tarv::UI::Standins::EntryPreviewSource", {
  Tarv::UI::Standins::EntryPreviewSource::Current() =
      Tarv::UI::Standins::EntryPreviewSource::Content();
})
