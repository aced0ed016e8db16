#include "Tarv.Core/DefinitionTexts.h"

#include <vector>

#include "Tarv.Core/CoreRecordTexts.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Libs/ContentFormat.h"
#include "engine/runtime/Format.h"

namespace Tarv::Core {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += CoreRecordTexts::kLineSeparator;
    joined += lines[i];
  }
  return joined;
}

void AddDescription(std::vector<std::string>& lines, const std::optional<std::string>& text) {
  if (!text || text->empty()) return;
  lines.emplace_back(CoreRecordTexts::kBlankLine);
  lines.push_back(*text);
}

std::string Title(const Data::DataDefinition& d, std::string_view suffix) {
  return d.Name.value_or("") + std::string(suffix);
}

// Kinds 7, 2, 3, 4 and 5: the value line and the description.
DefinitionTexts::TitleAndBody Simple(const Data::DataDefinition& d, std::string_view suffix) {
  std::vector<std::string> lines{DefinitionTexts::ValueLine(d.Value)};
  AddDescription(lines, d.Description);
  return {Title(d, suffix), Libs::ContentFormat::Format(Join(lines), d.Value, d.Description)};
}

DefinitionTexts::TitleAndBody Kind1(const Data::DefinitionKind1& d) {
  std::vector<std::string> lines{DefinitionTexts::ValueLine(d.Value),
                                 DefinitionTexts::Number1Line(d.Number1)};
  AddDescription(lines, d.Description);
  return {Title(d, CoreRecordTexts::kSuffixKind1),
          Libs::ContentFormat::Format(Join(lines), d.Value, d.Number1, d.Description)};
}

DefinitionTexts::TitleAndBody Kind6(const Data::DefinitionKind6& d) {
  std::vector<std::string> lines{DefinitionTexts::ValueLine(d.Value),
                                 DefinitionTexts::Number1Line(d.Number1),
                                 DefinitionTexts::ChangeLine(d.Number2, std::nullopt),
                                 DefinitionTexts::Number3Line(d.Number3)};
  AddDescription(lines, d.Description);
  return {Title(d, CoreRecordTexts::kSuffixKind6),
          Libs::ContentFormat::Format(Join(lines), d.Value, d.Number1, d.Number2, d.Number3,
                                      d.Description)};
}

template <class Kind>
const Kind* As(const Data::DataDefinition& d) {
  return dynamic_cast<const Kind*>(&d);
}

}  // namespace

DefinitionTexts::TitleAndBody DefinitionTexts::ForDefinition(
    const Data::DataDefinition& definition) {
  if (const auto* d = As<Data::DefinitionKind1>(definition)) return Kind1(*d);
  if (As<Data::DefinitionKind3>(definition))
    return Simple(definition, CoreRecordTexts::kSuffixKind3);
  if (As<Data::DefinitionKind2>(definition))
    return Simple(definition, CoreRecordTexts::kSuffixKind2);
  if (As<Data::DefinitionKind7>(definition))
    return Simple(definition, CoreRecordTexts::kSuffixKind7);
  if (As<Data::DefinitionKind4>(definition))
    return Simple(definition, CoreRecordTexts::kSuffixKind4);
  if (const auto* d = As<Data::DefinitionKind5>(definition)) {
    return Simple(definition, d->Subkind == CoreRecordTexts::kSubkind1
                                  ? CoreRecordTexts::kSuffixKind5A
                                  : CoreRecordTexts::kSuffixKind5B);
  }
  if (const auto* d = As<Data::DefinitionKind6>(definition)) return Kind6(*d);
  return {definition.Name.value_or(""), definition.Description.value_or("")};
}

DefinitionTexts::TitleAndBody DefinitionTexts::ForValues(
    std::optional<std::string_view> title, std::int64_t value, std::int64_t first,
    std::int64_t second, std::int64_t third, std::optional<std::string_view> description) {
  const std::vector<std::string> lines{ValueLine(value),
                                       Number1Line(first),
                                       ChangeLine(second, std::nullopt),
                                       Number3Line(third),
                                       std::string(CoreRecordTexts::kBlankLine),
                                       std::string(description.value_or(""))};
  return {std::string(title.value_or("")),
          Libs::ContentFormat::Format(Join(lines), first, second, third, description)};
}

std::string DefinitionTexts::ValueLine(std::int64_t n) {
  return Engine::Format(CoreRecordTexts::kValueLineFormat, n);
}

std::string DefinitionTexts::Number1Line(std::int64_t n) {
  return Engine::Format(CoreRecordTexts::kNumber1LineFormat, n);
}

std::string DefinitionTexts::Number3Line(std::int64_t n) {
  return Engine::Format(CoreRecordTexts::kNumber3LineFormat, n);
}

std::string DefinitionTexts::SpareLine(std::int64_t n) {
  return Engine::Format(CoreRecordTexts::kSpareLineFormat, n);
}

std::string DefinitionTexts::ChangeLine(std::int64_t n, std::optional<std::int64_t> other) {
  if (other && *other != n) return Engine::Format(CoreRecordTexts::kChangeFormat, n, *other);
  return Engine::Format(CoreRecordTexts::kChangeSingleFormat, n);
}

}  // namespace Tarv::Core
