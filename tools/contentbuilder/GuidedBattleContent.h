#pragma once
// The guided first battle's content: its stage under the guided context key (the team battle's
// stage prefab and a stage definition with one weak opponent) and the skill definitions of the
// fixed loadout the command panel shows in it. Written from the command panel's own table, so
// every skill the panel asks for resolves.

#include <filesystem>

#include "engine/content/ContentPackager.h"

namespace Orlith::ContentBuilder {

inline constexpr const char* kGuidedBattleBundle = "guided-battle";

// Adds the bundle; the stage prefab is read from the source folder.
void AddGuidedBattleBundle(Engine::ContentPackager& packager, const std::filesystem::path& source);

}  // namespace Orlith::ContentBuilder
