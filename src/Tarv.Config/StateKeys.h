#pragma once
// The two state texts that world-object views compare a state text with to choose
// what they show.
// Owned by: constants. Thread: any.

#include <string_view>

namespace Tarv::Config {

struct StateKeys {
  static constexpr std::string_view StateA = "active";
  static constexpr std::string_view StateB = "idle";
};

}  // namespace Tarv::Config
