#pragma once
// The records the group pickers show, copied by their callers from the backend's answers field
// by field: a group of the group list (id, name, a second text, three numbers) and a candidate
// of the player's side for a group battle (id, name, three numbers).
// Owned by: the picker that was given them. Thread: main thread.

#include <cstdint>
#include <string>

namespace Tarv::UI {

struct GroupListEntry {
  std::int64_t Id = 0;
  std::string Name;
  std::string Text;
  std::int64_t Value1 = 0;
  std::int64_t Value2 = 0;
  std::int64_t Value3 = 0;
};

struct BattleCandidate {
  std::int64_t Id = 0;
  std::string Name;
  std::int64_t Value1 = 0;
  std::int64_t Value2 = 0;
  std::int64_t Value3 = 0;
};

}  // namespace Tarv::UI
