#include "Tarv.Core/LayoutGuide.h"

ENGINE_DEFINE_FIELDS(Tarv::Core::LayoutGuide)
