#include "engine/ui/CanvasRenderer.h"

// CanvasRenderer is header-only; this unit keeps its component registration in engine_ui.
