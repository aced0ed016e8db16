#pragma once
// The answer of PlayerScreenApi.Get1004: the crafting recipes the backend offers, in five lists
// (each may be absent), read in their order. A recipe names its product (id and category) and
// the stackable materials it takes, each with the number needed.
// Owned by: the call that builds or decodes it. Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct RecipeIngredientRecord1004 {
  std::optional<std::string> id;
  std::int32_t count = 0;
};
ENGINE_RECORD(RecipeIngredientRecord1004, (id, "aWQxMDA0" /* id1004 */),
              (count, "Y291bnQxMDA0" /* count1004 */));

struct RecipeRecord1004 {
  std::optional<std::string> id;
  std::optional<std::string> category;
  std::optional<std::vector<RecipeIngredientRecord1004>> ingredients;
};
ENGINE_RECORD(RecipeRecord1004, (id, "aWQxMDA0" /* id1004 */),
              (category, "Y2F0ZWdvcnkxMDA0" /* category1004 */),
              (ingredients, "aW5ncmVkaWVudHMxMDA0" /* ingredients1004 */));

struct PlayerScreenRecord1004 {
  std::optional<std::vector<RecipeRecord1004>> recipesA;
  std::optional<std::vector<RecipeRecord1004>> recipesB;
  std::optional<std::vector<RecipeRecord1004>> recipesC;
  std::optional<std::vector<RecipeRecord1004>> recipesD;
  std::optional<std::vector<RecipeRecord1004>> recipesE;
};
ENGINE_RECORD(PlayerScreenRecord1004, (recipesA, "cmVjaXBlc0ExMDA0" /* recipesA1004 */),
              (recipesB, "cmVjaXBlc0IxMDA0" /* recipesB1004 */),
              (recipesC, "cmVjaXBlc0MxMDA0" /* recipesC1004 */),
              (recipesD, "cmVjaXBlc0QxMDA0" /* recipesD1004 */),
              (recipesE, "cmVjaXBlc0UxMDA0" /* recipesE1004 */));

}  // namespace Tarv::Dto
