/*
 * Defines the engine's field data for ToggleItem, which lists isMaster_.
 */
#include "Tarv.Core/Rendering/ToggleItem.h"

ENGINE_DEFINE_FIELDS(Tarv::Core::ToggleItem)
