#pragma once
// The glow builder's three shaders found by their fixed names, for the components that
// configure a builder themselves. Answers false (and leaves the missing ones empty) when one
// is not there.
// Owned by: nothing (a free function). Thread: main thread.

#include "Tarv.Core/Rendering/SpriteMeshBuilder.h"

namespace Tarv::Core {

bool AssignGlowShaders(SpriteMeshBuilder& builder);

}  // namespace Tarv::Core
