#pragma once
// What the screens tell the rich presence: the moment the run started, and what the player is
// doing. Only a desktop with a live rich-presence component is told anything.
// Owned by: stateless. Thread: main thread.

#include <string_view>

namespace Tarv::UI {

class PresenceHelper {
 public:
  PresenceHelper() = delete;

  // The start time becomes now, in whole Unix seconds (UTC).
  static void SetStartTimestamp();
  // What the player is doing, as the screens word it: the details line and the state line.
  static void SetTexts(std::string_view details, std::string_view state);
};

}  // namespace Tarv::UI
