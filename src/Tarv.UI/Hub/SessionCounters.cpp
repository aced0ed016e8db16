/*
 * Keeps one optional entry in a function-local static, built on first use and reached through
 * Stored(), so a reference taken from Entry() sees later stores and resets.
 */
#include "Tarv.UI/Hub/SessionCounters.h"

namespace Tarv::UI {
namespace {

std::optional<SessionEntry>& Stored() {
  static std::optional<SessionEntry> entry;
  return entry;
}

}  // namespace

void SessionCounters::SetEntry(const Dto::MenuActionsRecord571& answer) {
  if (!answer.code || answer.code->empty()) {
    Stored().reset();
    return;
  }
  Stored() = SessionEntry{*answer.code, answer.time.value_or(""), answer.open};
}

const std::optional<SessionEntry>& SessionCounters::Entry() { return Stored(); }

void SessionCounters::Reset() { Stored().reset(); }

}  // namespace Tarv::UI
