#pragma once
// TooltipText: turns a DisplayRecord into the two texts of a tooltip, {title, body}. The
// title is the record's name, for most kinds followed by the kind's suffix; the body is the
// kind's number lines, then a divider and the description. For the equipment and stackable
// kinds the joined body is also a composite format whose arguments are the record's numbers,
// so a description may place them; braces that do not form placeholders leave the body
// unformatted (a tooltip never breaks its caller).
// Which record fields it reads: Mode (0 from a definition, 1 a plain entry), Category (the
// category key, KeyTexts), Title (the name), Description, Value, Number2 (second value),
// Number1 (level), ShownValue (level target), Number3 (third value), FlagB (stack flag).
// Owned by: stateless. Thread: any.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Tarv.Core/DisplayRecord.h"

namespace Tarv::UI {

class TooltipText {
 public:
  TooltipText() = delete;

  using Pair = std::array<std::string, 2>;

  static Pair Split(const Core::DisplayRecord& record);

  // ---- Builders by kind ----
  static Pair BuildGearA(const Core::DisplayRecord& record);
  static Pair BuildGearB(const Core::DisplayRecord& record);
  static Pair BuildGearC(const Core::DisplayRecord& record);
  static Pair BuildGearD(const Core::DisplayRecord& record);
  static Pair BuildGearE(const Core::DisplayRecord& record);
  static Pair BuildStack(const Core::DisplayRecord& record);
  static Pair BuildStackFlagged(const Core::DisplayRecord& record);
  static Pair BuildLevelled(const Core::DisplayRecord& record);

  // ---- Lines ----
  static std::string ValueLine(std::int64_t value);
  static std::string SecondValueLine(std::int64_t value);
  static std::string LevelLine(std::int64_t level, std::optional<std::int64_t> target);
  static std::string ThirdValueLine(std::int64_t value);
  static std::string FourthValueLine(std::int64_t value);
};

}  // namespace Tarv::UI
