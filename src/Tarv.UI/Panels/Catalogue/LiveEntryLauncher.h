#pragma once
// Hands a live catalogue entry to the live session: the entry's key becomes the context key
// (ScreenStateStore::SectionText), the context's second text is cleared, and the live
// session's scene opens (SessionExit, the built-in entry kept for it). A least form: the live
// session's own screens are not in the build yet.
// Owned by: static. Thread: main thread.

#include <string>

namespace Tarv::UI::Panels {

class LiveEntryLauncher {
 public:
  LiveEntryLauncher() = delete;

  static void Open(std::string key);
};

}  // namespace Tarv::UI::Panels
