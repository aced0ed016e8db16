#pragma once
// The product half of a recipe slot as every crafting slot draws it: the product's name, its
// value (items that carry one) and description, and either the owned marker or the craft
// button. The product's cell stays each slot's own (the slots show it in different cells).
// Thread: main thread.

#include <string_view>

#include "Tarv.Data/DataDefinition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

struct RecipeProductParts {
  Engine::Ref<Engine::Text> name;
  Engine::Ref<Engine::Text> value;
  Engine::Ref<Engine::GameObject> valueObject;
  Engine::Ref<Engine::Text> description;
  Engine::Ref<Engine::GameObject> ownedMarker;
  Engine::Ref<Engine::Button> craftButton;
};

// shown: the product's definition, or null for one that did not load (empty texts, no value).
// A product without a value reads noValueText in the value text, its value object hidden.
// Missing parts are skipped.
void ShowRecipeProduct(const RecipeProductParts& parts, const Data::DataDefinition* shown,
                       std::string_view noValueText, bool owned);

}  // namespace Tarv::UI
