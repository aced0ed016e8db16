// The one-line script types are defined (and registered by name) where this is compiled.
#include "Tarv.DataGame/StageScripts/StageScriptTypes.h"
