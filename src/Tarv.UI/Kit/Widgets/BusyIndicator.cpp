/*
 * Holds the field definitions only; the component's methods are inline.
 */
#include "Tarv.UI/Kit/Widgets/BusyIndicator.h"

ENGINE_DEFINE_FIELDS(Tarv::UI::BusyIndicator)
