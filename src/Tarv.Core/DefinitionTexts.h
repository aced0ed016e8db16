#pragma once
// The title and body texts of tooltips over definitions and over plain values.
// Owned by: stateless. Thread: main thread.
//
// The body's lines are formatted one number each, joined, and the joined text is then
// itself a composite format over the builder's arguments, so placeholders in a
// definition's description ("{0}") show its numbers. A description that is malformed as
// a format, or names a placeholder beyond the arguments, is an Engine::FormatError for
// the caller.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Data/DataDefinition.h"

namespace Tarv::Core {

class DefinitionTexts {
 public:
  DefinitionTexts() = delete;

  using TitleAndBody = std::array<std::string, 2>;

  // By kind, tested in the order 1, 3, 2, 7, 4, 5 (by subkind), 6: the name with the
  // kind's suffix, and the kind's lines with the description after a blank line. Any
  // other definition gives its name and description unchanged.
  static TitleAndBody ForDefinition(const Data::DataDefinition& definition);
  // The tooltip of plain values: value, number-1, change and number-3 lines, a blank line
  // and the description; the format's arguments are first, second, third, description.
  static TitleAndBody ForValues(std::optional<std::string_view> title, std::int64_t value,
                                std::int64_t first, std::int64_t second, std::int64_t third,
                                std::optional<std::string_view> description);

  static std::string ValueLine(std::int64_t n);
  static std::string Number1Line(std::int64_t n);
  static std::string Number3Line(std::int64_t n);
  static std::string SpareLine(std::int64_t n);
  // The change from n to other when other has a value that differs; else n alone.
  static std::string ChangeLine(std::int64_t n, std::optional<std::int64_t> other);
};

}  // namespace Tarv::Core
