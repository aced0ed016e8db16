#include "Tarv.Core/Rendering/CopySettings.h"

ENGINE_DEFINE_FIELDS(Tarv::Core::CopySettings)
