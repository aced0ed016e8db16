#pragma once
// The array of texts of the backend bodies and records: null when absent, and each element
// null when absent, so a list travels exactly as the caller built it.
// Owned by: a plain value. Thread: any.

#include <optional>
#include <string>
#include <vector>

namespace Tarv::Dto {

using TextArray = std::optional<std::vector<std::optional<std::string>>>;

}  // namespace Tarv::Dto
