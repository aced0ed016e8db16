#include "Tarv.Models/Records/ConversionRules.h"

#include <string_view>

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/ModelTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/NumberFormat.h"

namespace Tarv::Models {

std::vector<std::pair<std::string, std::int32_t>> ConversionRules::ParsePairs(
    const PairTexts& texts) {
  if (!texts) throw Engine::ArgumentNullError("pair texts: the list of pair texts is absent");
  std::vector<std::pair<std::string, std::int32_t>> pairs;
  pairs.reserve(texts->size());
  for (std::size_t i = 0; i < texts->size(); ++i) {
    const std::optional<std::string>& text = (*texts)[i];
    if (!text) {
      throw Engine::NullReferenceError("pair texts: text " + std::to_string(i) + " is absent");
    }
    std::string_view view = *text;
    std::size_t colon = view.find(':');
    if (colon == std::string_view::npos) {
      throw Engine::IndexOutOfRangeError("pair texts: text " + std::to_string(i) + " '" + *text +
                                         "' has no colon");
    }
    std::string_view valueText = view.substr(colon + 1);
    valueText = valueText.substr(0, valueText.find(':'));
    pairs.emplace_back(std::string(view.substr(0, colon)),
                       Engine::NumberFormat::ParseInt32(valueText));
  }
  return pairs;
}

Engine::DateTime ConversionRules::ParseDate(const std::optional<std::string>& text) {
  if (!text) throw Engine::ArgumentNullError("date text: the text is absent");
  return Engine::DateTime::Parse(*text);
}

void ConversionRules::ApplyNameSuffix(const std::optional<std::string>& kind, bool second,
                                      std::optional<std::string>& name,
                                      std::optional<std::string>* altName) {
  if (!kind || (*kind != Config::ProtocolTexts::kSuffixKindA &&
                *kind != Config::ProtocolTexts::kSuffixKindB)) {
    return;
  }
  std::string_view suffix = second ? ModelTexts::kNameSuffixB : ModelTexts::kNameSuffixA;
  // An absent name takes the suffix alone, as appending to nothing gives the suffix.
  name = name.value_or("") + std::string(suffix);
  if (altName != nullptr && *altName) **altName += suffix;
}

}  // namespace Tarv::Models
