#pragma once
// The last reported progress of each participant of a live session (state kind and
// percent), and how an entry reads on the progress views (label and bar fraction).
// Owned by: the realtime session state. Thread: main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Tarv::Game {

// Kind 0 is no progress; 1 and 2 in progress, 3 complete, 4 the fourth state.
struct ProgressEntry {
  std::int32_t kind = 0;
  std::int32_t percent = 0;  // 0..100
};

class ParticipantProgressTable {
 public:
  // The kind of a progress state text (ProtocolTexts::Realtime::kProgressState1..4); any
  // other text, or none, is 0.
  static std::int32_t ParseKind(const std::optional<std::string>& stateText);
  static std::int32_t ClampPercent(std::int32_t percent);

  // Stores (kind, clamped percent) for the participant and returns true; a state text of
  // kind 0 stores nothing and returns false.
  bool Set(std::int64_t participantId, const std::optional<std::string>& stateText,
           std::int32_t percent);
  // The entry, or kind 0 and percent 0.
  ProgressEntry TryGet(std::int64_t participantId) const;
  void Clear() { entries_.clear(); }
  std::size_t Count() const { return entries_.size(); }

  // "<percent>%" for kinds 1 and 2, the complete, kind-4 and no-progress texts otherwise.
  static std::string Label(const ProgressEntry& entry);
  // percent / 100 for kinds 1 and 2, 1 for kind 3, 0 for kinds 0 and 4.
  static float Fraction(const ProgressEntry& entry);

 private:
  std::unordered_map<std::int64_t, ProgressEntry> entries_;
};

}  // namespace Tarv::Game
