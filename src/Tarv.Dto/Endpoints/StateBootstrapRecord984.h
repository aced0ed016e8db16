#pragma once
// An element of the list of StateBootstrapApi.Get984: a key, a text and the item id named for
// each of the five equipment slots, which the sign-in flow copies into the session catalogue's
// slot entries (the slot names are the catalogue's, GameTexts::kCatalogSlotNames).
// Owned by: the call that builds or decodes it. Thread: any.

#include <memory>
#include <optional>
#include <string>

#include "engine/records/Record.h"

namespace Tarv::Dto {

struct StateBootstrapSlots984 {
  std::optional<std::string> weapon;
  std::optional<std::string> armor;
  std::optional<std::string> accessory;
  std::optional<std::string> consumable;
  std::optional<std::string> relic;
  // The colour code kept with the preset (not a slot).
  std::optional<std::string> colour;
};
ENGINE_RECORD(StateBootstrapSlots984, (weapon, "d2VhcG9uOTg0" /* weapon984 */),
              (armor, "YXJtb3I5ODQ=" /* armor984 */),
              (accessory, "YWNjZXNzb3J5OTg0" /* accessory984 */),
              (consumable, "Y29uc3VtYWJsZTk4NA==" /* consumable984 */),
              (relic, "cmVsaWM5ODQ=" /* relic984 */),
              (colour, "Y29sb3VyOTg0" /* colour984 */));

struct StateBootstrapRecord984 {
  std::optional<std::string> key;
  std::optional<std::string> value;
  std::shared_ptr<StateBootstrapSlots984> slots;
};
ENGINE_RECORD(StateBootstrapRecord984, (key, "a2V5OTg0" /* key984 */),
              (value, "dmFsdWU5ODQ=" /* value984 */), (slots, "c2xvdHM5ODQ=" /* slots984 */));

}  // namespace Tarv::Dto
