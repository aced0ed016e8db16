#include "Tarv.DataGame/World/ObjectHider.h"

ENGINE_DEFINE_FIELDS(Tarv::DataGame::ObjectHider)
