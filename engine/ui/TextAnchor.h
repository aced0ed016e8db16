#pragma once
// Engine::TextAnchor lives with the GUI in engine/render, the lower of the two areas that
// use it; layout groups include it from here.

#include "engine/render/gui/TextAnchor.h"
