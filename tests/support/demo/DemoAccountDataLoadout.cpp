// The loadout editing screen's routes of the demo account: saving the five slot ids and the
// colour code (AccountApi.Patch403: a-f = slots 1, 2, 3, 4, 5 and the colour code, stored as
// the loadout's categories A, B, D, C, E and its colour text, so the next state read agrees),
// the entry's slot presets (the sign-in catalogue StateBootstrapApi.Get984), picking one
// (Post985: the loadout then wears it) and renaming one (Post986); the first entry's items of
// slot categories 1 to 4. A single use of a stackable (SingleAttemptApi.PostOnce1043: the
// item id and 1) shares its path with the overlay family's sale, which hands the loadout's
// usable ids here: one unit spent, or at none left 400 with the client's not-usable code.
// Failure flags: a preset key the entry does not have answers 404, a name outside 4 to 20
// units 400.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest403.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord984.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRequest986.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "Tarv.UI/Character/Loadout/LoadoutEditingTexts.h"
#include "Tarv.UI/Character/Loadout/SpecialItemIds.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;

struct DataLoadoutState {
  bool seeded = false;
  std::vector<Dto::StateBootstrapRecord984> presets;
};

std::size_t Utf16Units(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Two presets: the starting loadout and the same with another colour.
DataLoadoutState& Presets(Entry& entry) {
  DataLoadoutState& state = entry.Family<DataLoadoutState>();
  if (state.seeded) return state;
  state.seeded = true;
  const Dto::LoadoutPartRecord& loadout = *entry.state.loadout;
  for (const auto& [key, name, colour] :
       {std::tuple{DemoTexts::kDataPresetKeyA, DemoTexts::kDataPresetNameA, loadout.textA},
        std::tuple{DemoTexts::kDataPresetKeyB, DemoTexts::kDataPresetNameB,
                   std::optional<std::string>(DemoTexts::kDataPresetColourB)}}) {
    Dto::StateBootstrapRecord984 record;
    record.key = std::string(key);
    record.value = std::string(name);
    record.slots = std::make_shared<Dto::StateBootstrapSlots984>();
    record.slots->weapon = loadout.equippedA;
    record.slots->armor = loadout.equippedB;
    record.slots->accessory = loadout.equippedC;
    record.slots->consumable = loadout.equippedD;
    record.slots->relic = loadout.equippedE;
    record.slots->colour = colour;
    state.presets.push_back(std::move(record));
  }
  return state;
}

Dto::StateBootstrapRecord984* FindPreset(Entry& entry, const std::string& key) {
  for (auto& preset : Presets(entry).presets) {
    if (preset.key == key) return &preset;
  }
  return nullptr;
}

SessionAnswer SaveSlots(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::AccountRequest403>(request);
  Dto::LoadoutPartRecord& loadout = *entry->state.loadout;
  loadout.equippedA = body.a;
  loadout.equippedB = body.b;
  loadout.equippedD = body.c;
  loadout.equippedC = body.d;
  loadout.equippedE = body.e;
  loadout.textA = body.f;
  return SessionAnswer::Json("true");
}

SessionAnswer PickPreset(Account&, const SessionRequest& request, Entry* entry) {
  const std::string key = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
  Dto::StateBootstrapRecord984* preset = FindPreset(*entry, key);
  if (!preset) return NotFound(DemoTexts::kUnknownOffer, "preset");
  Dto::LoadoutPartRecord& loadout = *entry->state.loadout;
  loadout.commitKey = key;
  if (preset->slots) {
    loadout.equippedA = preset->slots->weapon;
    loadout.equippedB = preset->slots->armor;
    loadout.equippedC = preset->slots->accessory;
    loadout.equippedD = preset->slots->consumable;
    loadout.equippedE = preset->slots->relic;
    loadout.textA = preset->slots->colour;
  }
  return SessionAnswer::Empty();
}

SessionAnswer RenamePreset(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::StateBootstrapRequest986>(request);
  Dto::StateBootstrapRecord984* preset = FindPreset(*entry, body.first.value_or(std::string()));
  if (!preset) return NotFound(DemoTexts::kUnknownOffer, "preset");
  const std::string name = body.second.value_or(std::string());
  const std::size_t units = Utf16Units(name);
  if (units < 4 || units > 20) return Refused(400, DemoTexts::kBadRequest, "preset name length");
  preset->value = name;
  return SessionAnswer::Empty();
}

}  // namespace

std::vector<Dto::StateBootstrapRecord984> DataLoadoutPresets(Entry& entry) {
  return Presets(entry).presets;
}

std::optional<SessionAnswer> DataLoadoutUse(Entry& entry, const std::string& id) {
  if (!Tarv::UI::DataScreens::SpecialItemIds::In(Tarv::UI::DataScreens::SpecialItemIds::kUseSet,
                                                 id)) {
    return std::nullopt;
  }
  Dto::InventoryPartRecord::Entries& stackables = entry.Inventory().stackables;
  std::int64_t held = 0;
  if (stackables) {
    for (const auto& each : *stackables) {
      if (each.id == id) held += each.amount;
    }
  }
  // The client's own code: its loadout screen answers it with its information popup.
  if (held < 1) {
    return Refused(Tarv::UI::DataScreens::LoadoutTexts::kNotUsableStatus,
                   Tarv::UI::DataScreens::LoadoutTexts::kNotUsableCode, "none left to use");
  }
  AddItem(stackables, id, -1);
  return SessionAnswer::Empty();
}

void AddDataLoadoutHoldings(Dto::InventoryPartRecord& inventory) {
  // Slots 1 to 4 are the inventory's categories A, B, D and C.
  const auto hold = [](Dto::InventoryPartRecord::Entries& array, const auto& ids) {
    for (std::string_view id : ids) AddItem(array, std::string(id), 1);
  };
  hold(inventory.categoryA, DemoTexts::kDataHeldSlot1);
  hold(inventory.categoryB, DemoTexts::kDataHeldSlot2);
  hold(inventory.categoryD, DemoTexts::kDataHeldSlot3);
  hold(inventory.categoryC, DemoTexts::kDataHeldSlot4);
  // One unit of the second usable stackable: a first use spends it, a second is refused with
  // the not-usable code (the first usable stays unheld).
  AddItem(inventory.stackables, std::string(Tarv::UI::DataScreens::SpecialItemIds::kUseSet[1]), 1);
}

void AddDataLoadoutRoutes(Routes& routes) {
  routes.On("PATCH", std::string(Paths::kAccount403), Takes::Entry, SaveSlots);
  routes.On("POST", std::string(Paths::kStateBootstrap985), Takes::Entry, PickPreset);
  routes.On("POST", std::string(Paths::kStateBootstrap986), Takes::Entry, RenamePreset);
}

}  // namespace TestSupport::Demo
