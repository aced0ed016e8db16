#pragma once
// The paid choice's five choice keys and the codes the profile stores for them, both ways;
// each map is the exact inverse of the other (KeyTexts::kPaidChoiceKeys and kPaidChoiceCodes,
// position for position).
// Owned by: stateless (constants). Thread: any.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "Tarv.Config/KeyTexts.h"

namespace Tarv::Config {

class ChoiceCodeMap {
 public:
  ChoiceCodeMap() = delete;

  // The code of a choice key; none for a text that is not one.
  static std::optional<std::string_view> ToCode(std::string_view key) {
    return Lookup(KeyTexts::kPaidChoiceKeys, KeyTexts::kPaidChoiceCodes, key);
  }
  // The choice key of a code; none for a text that is not one.
  static std::optional<std::string_view> ToChoice(std::string_view code) {
    return Lookup(KeyTexts::kPaidChoiceCodes, KeyTexts::kPaidChoiceKeys, code);
  }

 private:
  template <std::size_t N>
  static std::optional<std::string_view> Lookup(const std::array<std::string_view, N>& from,
                                                const std::array<std::string_view, N>& to,
                                                std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) {
      if (from[i] == text) return to[i];
    }
    return std::nullopt;
  }
};

}  // namespace Tarv::Config
