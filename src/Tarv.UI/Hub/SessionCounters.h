#pragma once
// The player's stored session entry, as the hub's last entry refresh answered it: absent when the
// backend answered with an empty code (there is no entry).
// Owned by: static state (the session's). Thread: main thread.

#include <optional>
#include <string>

#include "Tarv.Dto/Endpoints/MenuActionsRecord571.h"

namespace Tarv::UI {

struct SessionEntry {
  std::string Code;
  std::string Time;
  bool Open = false;
};

class SessionCounters {
 public:
  SessionCounters() = delete;

  // Stores the answer's entry; an empty or missing code clears it.
  static void SetEntry(const Dto::MenuActionsRecord571& answer);
  static const std::optional<SessionEntry>& Entry();
  static void Reset();
};

}  // namespace Tarv::UI
