#pragma once
// Turns the error text of a realtime error reply into the text the screens show: one
// display text per known service error text (exact, case-sensitive), a default otherwise.
// Owned by: static constants built on first use. Thread: any (immutable).

#include <optional>
#include <string>
#include <string_view>

namespace Tarv::Game {

class KeyTextMap {
 public:
  KeyTextMap() = delete;

  static std::string_view Get(std::string_view key);
  // An absent key gives the default text.
  static std::string_view GetOrDefault(const std::optional<std::string>& key);
  static std::size_t Count();
  static std::string_view DefaultText();
};

}  // namespace Tarv::Game
