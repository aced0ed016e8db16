/*
 * Supplies the engine's field definitions for BusyIndicator and no behaviour.
 */
#include "Tarv.UI/Widgets/BusyIndicator.h"

ENGINE_DEFINE_FIELDS(Tarv::UI::BusyIndicator)
