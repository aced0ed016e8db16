#pragma once
// The member names of the prefab document format (docs/content-format.md), shared by the
// reader and writer (PrefabData) and the builder (PrefabBuilder).
// Owned by: constants. Thread: any.

#include <string_view>

namespace Engine::detail::PrefabFormat {

constexpr std::string_view kObjects = "objects";
constexpr std::string_view kName = "name";
constexpr std::string_view kId = "id";
constexpr std::string_view kActive = "active";
constexpr std::string_view kLayer = "layer";
constexpr std::string_view kTag = "tag";
constexpr std::string_view kTransform = "transform";
constexpr std::string_view kComponents = "components";
constexpr std::string_view kChildren = "children";
constexpr std::string_view kType = "type";
constexpr std::string_view kFields = "fields";

}  // namespace Engine::detail::PrefabFormat
