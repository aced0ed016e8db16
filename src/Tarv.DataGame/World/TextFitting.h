#pragma once
// The UI kit's single-line fitting of a label, shared by every unit and board label: no
// wrapping, sized between 16 and 20, an ellipsis where it overflows.
// Thread: main thread.

#include "engine/ui/Text.h"

namespace Tarv::DataGame {

void FitSingleLine(Engine::Text& text);

}  // namespace Tarv::DataGame
