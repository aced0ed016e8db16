#pragma once
// Hands a live catalogue entry to the live session: the entry's key becomes the context key
// (ScreenStateStore::SectionText), the context's second text is cleared, and the content-driven
// session opens for the key (OnlineSessionFlow::OpenForContent, its own scene). A blank key is
// an error line and opens nothing.
// Owned by: static. Thread: main thread.

#include <string>

namespace Tarv::UI::Panels {

class LiveEntryLauncher {
 public:
  LiveEntryLauncher() = delete;

  static void Open(std::string key);
};

}  // namespace Tarv::UI::Panels
