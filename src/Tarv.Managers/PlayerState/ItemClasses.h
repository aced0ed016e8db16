#pragma once
// The item definition classes as the player state names them: each is one of the content's
// definition kinds, so the kind label of its class (DataDefinition::GetKindLabel) is the
// category key the inventory and the loadout file it under.
// Owned by: declarations only. Thread: any.

#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Data/PresetItemDefinition.h"

namespace Tarv::Managers {

using CategoryAItemDefinition = Data::DefinitionKind7;
using CategoryBItemDefinition = Data::DefinitionKind2;
using CategoryCItemDefinition = Data::DefinitionKind3;
using CategoryDItemDefinition = Data::DefinitionKind4;
using CategoryEItemDefinition = Data::DefinitionKind1;
using StackableItemDefinition = Data::DefinitionKind5;
using UnlockItemDefinition = Data::DefinitionKind6;
// Matched by its exact class: the preset items that the profile keeps as owned ids.
using OwnedIdItemDefinition = Data::PresetItemDefinition;

}  // namespace Tarv::Managers
