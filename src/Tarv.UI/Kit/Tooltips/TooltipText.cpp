/*
 * Builds a tooltip's title and body from a display record, without keeping any state. Split picks
 * a builder by the record's mode and then its category. A builder formats its number lines, joins
 * them with the description and, except for the levelled kind, runs the joined text through the
 * formatter once more so that the description can show the record's numbers.
 */
#include "Tarv.UI/Kit/Tooltips/TooltipText.h"

#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Tooltips/CategoryKeys.h"
#include "Tarv.UI/Kit/Tooltips/TooltipTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"

namespace Tarv::UI {
namespace {

namespace Texts = TooltipTexts;
using Core::DisplayRecord;

std::string NameOf(const DisplayRecord& record) { return record.Title.value_or(std::string()); }
std::string DescriptionOf(const DisplayRecord& record) {
  return record.Description.value_or(std::string());
}

// Puts the separator between lines, not after the last. Lines A and B with description D give A,
// B, divider, D; with an empty description the divider is left out too, so no text ends in one.
// The vector is taken by value because it is extended here.
std::string Join(std::vector<std::string> lines, const DisplayRecord& record) {
  const std::string description = DescriptionOf(record);
  if (!description.empty()) {
    lines.emplace_back(Texts::kDivider);
    lines.push_back(description);
  }
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += Texts::kLineSeparator;
    joined += lines[i];
  }
  return joined;
}

// The joined text is the format, so a description may place the record's numbers. Braces
// that do not form placeholders leave it as written: a tooltip must never break its caller.
template <typename... Args>
std::string FormatOrKeep(const std::string& joined, const Args&... args) {
  // With Value 5, a description "Adds {0}" becomes "Adds 5". If the format is rejected, the whole
  // joined text is kept, including the number lines, which were filled in earlier.
  try {
    return Engine::Format(joined, args...);
  } catch (const Engine::FormatError&) {
    return joined;
  }
}

// Shared by the kinds that show a single number and differ only in their title suffix. In their
// descriptions {0} is the value and {1} the description itself.
TooltipText::Pair OneValueKind(const DisplayRecord& record, std::string_view suffix) {
  const std::string joined = Join({TooltipText::ValueLine(record.Value)}, record);
  return {NameOf(record) + std::string(suffix),
          FormatOrKeep(joined, record.Value, DescriptionOf(record))};
}

}  // namespace

// Mode 1 shows name and description whatever the category, and modes other than 0 and 1 give an
// empty pair. In mode 0 the category decides; a missing or unknown one also gives an empty pair,
// so callers must expect empty texts.
TooltipText::Pair TooltipText::Split(const DisplayRecord& record) {
  if (record.Mode == 1) return {NameOf(record), DescriptionOf(record)};
  if (record.Mode != 0) return {std::string(), std::string()};
  if (!record.Category) return {std::string(), std::string()};
  // The view points into the record's own string and is used only during this call.
  const std::string_view key = *record.Category;
  if (key == CategoryKeys::kLevelled) return BuildLevelled(record);
  if (key == CategoryKeys::kInfoA) {
    return {NameOf(record) + std::string(Texts::kSuffixInfoA), DescriptionOf(record)};
  }
  if (key == CategoryKeys::kInfoB) {
    return {NameOf(record) + std::string(Texts::kSuffixInfoB), DescriptionOf(record)};
  }
  if (key == CategoryKeys::kOwnedId) return {NameOf(record), DescriptionOf(record)};
  if (key == CategoryKeys::kTwoSided) return BuildGearA(record);
  if (key == CategoryKeys::kBaseVisual) return BuildGearC(record);
  if (key == CategoryKeys::kTintedAlt) return BuildGearB(record);
  if (key == CategoryKeys::kPlain) return BuildGearE(record);
  if (key == CategoryKeys::kBodyPart) return BuildGearD(record);
  // Both keys are handled alike; FlagB changes nothing but the title suffix.
  if (key == CategoryKeys::kStackVariant || key == CategoryKeys::kStackable) {
    return record.FlagB ? BuildStackFlagged(record) : BuildStack(record);
  }
  return {std::string(), std::string()};
}

// Two numbers shift the placeholders: {0} is Value, {1} is Number2 and {2} the description,
// whereas in the one-value kinds {1} is the description.
TooltipText::Pair TooltipText::BuildGearA(const DisplayRecord& record) {
  const std::string joined =
      Join({ValueLine(record.Value), SecondValueLine(record.Number2)}, record);
  return {NameOf(record) + std::string(Texts::kSuffixGearA),
          FormatOrKeep(joined, record.Value, record.Number2, DescriptionOf(record))};
}

TooltipText::Pair TooltipText::BuildGearB(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixGearB);
}
TooltipText::Pair TooltipText::BuildGearC(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixGearC);
}
TooltipText::Pair TooltipText::BuildGearD(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixGearD);
}
TooltipText::Pair TooltipText::BuildGearE(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixGearE);
}
TooltipText::Pair TooltipText::BuildStack(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixStack);
}
TooltipText::Pair TooltipText::BuildStackFlagged(const DisplayRecord& record) {
  return OneValueKind(record, Texts::kSuffixStackFlagged);
}

// Number1 is passed as the level and ShownValue as its optional target. A description containing
// "{0}" shows those characters here, unlike in the other number-bearing kinds.
TooltipText::Pair TooltipText::BuildLevelled(const DisplayRecord& record) {
  // No formatting pass: the braces of the description stay as written.
  return {NameOf(record) + std::string(Texts::kSuffixLevelled),
          Join({ValueLine(record.Value), SecondValueLine(record.Number2),
                LevelLine(record.Number1, record.ShownValue), ThirdValueLine(record.Number3)},
               record)};
}

// Each line helper fills its own placeholder before the lines are joined. Left open, a {0} in the
// second line would receive Value in the later pass over the joined text.
std::string TooltipText::ValueLine(std::int64_t value) {
  return Engine::Format(Texts::kValueLine, value);
}
std::string TooltipText::SecondValueLine(std::int64_t value) {
  return Engine::Format(Texts::kSecondValueLine, value);
}
std::string TooltipText::LevelLine(std::int64_t level, std::optional<std::int64_t> target) {
  // The target appears only when it differs: level 3 with target 5 uses the two-number form, while
  // 3 with target 3, or with none, uses the plain one.
  if (target && *target != level)
    return Engine::Format(Texts::kLevelLineWithTarget, level, *target);
  return Engine::Format(Texts::kLevelLine, level);
}
std::string TooltipText::ThirdValueLine(std::int64_t value) {
  return Engine::Format(Texts::kThirdValueLine, value);
}
std::string TooltipText::FourthValueLine(std::int64_t value) {
  return Engine::Format(Texts::kFourthValueLine, value);
}

}  // namespace Tarv::UI
