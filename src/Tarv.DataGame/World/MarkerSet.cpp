#include "Tarv.DataGame/World/MarkerSet.h"

ENGINE_DEFINE_FIELDS(Tarv::DataGame::MarkerSet)
