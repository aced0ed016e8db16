#pragma once
// The catalogue screen's content: one entry asset per name of the catalogue's table
// (src/Tarv.UI/Battle/Catalogue/CatalogueTable.h) with the texts and values a player reads,
// the team members' definitions beside their figures, and each entry's battle stage (the
// team battle's stage prefab and a stage definition with its one opponent) under the entry's
// key. Written from the same table the screen reads, so every entry it lists resolves.

#include <filesystem>

#include "engine/content/ContentPackager.h"

namespace Orlith::ContentBuilder {

inline constexpr const char* kCatalogueEntriesBundle = "catalogue-entries";
inline constexpr const char* kCatalogueTeamBundle = "catalogue-team";
inline constexpr const char* kCatalogueStagesBundle = "catalogue-stages";

// Adds the three bundles; the stage prefab is read from the source folder.
void AddCatalogueBundles(Engine::ContentPackager& packager, const std::filesystem::path& source);

}  // namespace Orlith::ContentBuilder
