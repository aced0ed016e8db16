#pragma once
// The status keys that a unit may hold once per source: the status table stores each
// of their instances under its own instance key.
// Owned by: static, built on first use and kept for the run. Thread: any (read-only).

#include <set>
#include <string>

namespace Tarv::Config {

class StatusKeyConfig {
 public:
  StatusKeyConfig() = delete;

  // Exactly two keys (ConfigTexts::kMultiInstanceKeyA and kMultiInstanceKeyB).
  static const std::set<std::string, std::less<>>& MultiInstanceKeys();
};

}  // namespace Tarv::Config
