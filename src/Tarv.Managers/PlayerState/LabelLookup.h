#pragma once
// The content ids of the team members: the player state keeps its team as numeric ids (the
// pick list), and each member the game knows has the text its content is filed under (its
// visual and its battle content are those of the affixed opponent family). An id the table
// does not hold names no member and is left out wherever the team is shown or prepared.
// Owned by: constants. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Managers {

// The scale a member's figure is shown at beside the others.
struct LabelScale {
  float x = 1.0f;
  float y = 1.0f;
};

class LabelLookup {
 public:
  LabelLookup() = delete;

  static bool Contains(std::int64_t id);
  // The text of the id; none for an id the table does not hold.
  static std::optional<std::string> GetText(std::int64_t id);
  // The figure scale of a member's text: the members' figures are drawn to one size, so every
  // text answers (1, 1).
  static LabelScale GetScale(std::string_view text);
};

}  // namespace Tarv::Managers
