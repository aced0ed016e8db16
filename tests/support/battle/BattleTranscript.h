#pragma once
// BattleTranscript: the text record of one headless battle, one line per event with the frame
// it happened on. Units appear by side and slot ("P1", "E2", "S1"), never by id; numbers are
// printed in the invariant culture, floats as their shortest round-trip text. The format is
// in docs/battle-transcript.md; the golden transcripts under tests/data/battle/ are its
// output, so any change here is a change of every golden file.
// Owned by: the harness. Thread: the harness's (main) thread.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Orlith::Testing {

class BattleTranscript {
 public:
  // ---- Names
  // Binds a unit id to its transcript name; an id may be bound once.
  void Name(const std::string& unitId, const std::string& name);
  // The bound name; an unbound id prints as "?" (ids never reach the text).
  std::string NameOf(const std::string& unitId) const;

  // ---- Lines (each at the current frame)
  void SetFrame(std::int64_t frame) { frame_ = frame; }
  std::int64_t Frame() const { return frame_; }

  void Start(std::int32_t seed, std::string_view summary);
  void Ready(const std::string& unitId);
  void TurnStart(const std::string& unitId, std::int64_t hp, std::int64_t maxHp,
                 std::int64_t energy, std::int64_t maxEnergy);
  // A unit's HP and energy as the rules left them: a line for each value that changed since
  // the last one written for the unit, with the change.
  void UnitValues(const std::string& unitId, std::int64_t hp, std::int64_t maxHp,
                  std::int64_t energy, std::int64_t maxEnergy, bool defeated);
  // A status of the unit got its count (turns left + 1; 0: it went).
  void Status(const std::string& unitId, std::string_view key, std::int32_t count);
  void PopupText(const std::string& unitId, std::string_view text, std::string_view style);
  // A damage number as the rules formatted it.
  void PopupNumber(const std::string& unitId, std::string_view number, std::string_view style,
                   bool critical);
  void Action(const std::string& actorId, std::string_view kind, std::string_view skill,
              const std::vector<std::string>& targetIds);
  void Step(std::int32_t done, std::int32_t expected);
  void ActionEnd(const std::string& actorId);
  void Report(std::int64_t sequence, std::string_view kind, const std::string& unitId,
              std::int64_t amount, bool critical, std::int64_t hp, std::int64_t loss);
  void Finish(std::string_view result, std::int64_t amount);
  // A free line (the harness's own notes: the leader's command, the frame cap).
  void Note(std::string_view text);

  const std::string& Text() const { return text_; }
  std::size_t LineCount() const { return lines_; }

  // The shortest text that reads back to the same float, invariant ("0.3", "1e-05", "28.000002").
  static std::string FormatFloat(float value);
  static std::string FormatDouble(double value);

 private:
  struct Values {
    std::int64_t Hp = 0;
    std::int64_t MaxHp = 0;
    std::int64_t Energy = 0;
    std::int64_t MaxEnergy = 0;
    bool Defeated = false;
    bool Known = false;
  };
  void Line(std::string_view body);

  std::int64_t frame_ = 0;
  std::string text_;
  std::size_t lines_ = 0;
  std::map<std::string, std::string> names_;
  std::map<std::string, Values> values_;
};

}  // namespace Orlith::Testing
