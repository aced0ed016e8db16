// The loadout editor's routes of the demo account: the entry's item presets (the session
// catalogue's second list, StateBootstrapApiB.Get1146: key, name and the comma-joined item
// ids), picking one (Post1147: the loadout then holds the preset's id and items), renaming one
// (Post1148) and saving the loadout's items (AccountApi.Patch402: stored as the loadout's ids
// and on the picked preset). A state read agrees with what the client applied. Failure flags:
// a preset id the entry does not have answers 404, a name outside 4 to 20 characters 400.

#include <cstddef>
#include <string>
#include <vector>

#include "Tarv.Dto/Endpoints/AccountRequest402.h"
#include "Tarv.Dto/Endpoints/MenuListRequest524.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRecord1146.h"
#include "Tarv.Dto/Endpoints/StateBootstrapRequest986.h"
#include "Tarv.Http/Endpoints/EndpointPaths.h"
#include "tests/support/demo/DemoAccountFamilies.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace TestSupport::Demo {
namespace {

namespace Dto = Tarv::Dto;
namespace Paths = Tarv::Http::EndpointPaths;

struct Preset {
  std::string key;
  std::string name;
  std::vector<std::string> ids;
};

// The entry's presets: the first holds the starting loadout, the second one of its items.
struct LoadoutState {
  bool seeded = false;
  std::vector<Preset> presets;
};

// As the client keeps them in its catalogue: comma-joined.
std::string JoinIds(const std::vector<std::string>& ids) {
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  return joined;
}

// UTF-16 units of a UTF-8 text, as the client counts a name.
std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
  }
  return units;
}

LoadoutState& Presets(Entry& entry) {
  LoadoutState& state = entry.Family<LoadoutState>();
  if (!state.seeded) {
    state.seeded = true;
    std::vector<std::string> all(std::begin(DemoTexts::kLoadoutIds), std::end(DemoTexts::kLoadoutIds));
    state.presets.push_back({"preset_1", "Day set", all});
    state.presets.push_back({"preset_2", "Night set", {all.front()}});
    state.presets.push_back({"preset_3", "Empty set", {}});
  }
  return state;
}

Preset* FindPreset(Entry& entry, const std::string& key) {
  for (Preset& preset : Presets(entry).presets) {
    if (preset.key == key) return &preset;
  }
  return nullptr;
}

SessionAnswer ListPresets(Account&, const SessionRequest&, Entry* entry) {
  std::vector<Dto::StateBootstrapRecord1146> list;
  for (const Preset& preset : Presets(*entry).presets) {
    Dto::StateBootstrapRecord1146 record;
    record.key = preset.key;
    record.first = preset.name;
    record.second = JoinIds(preset.ids);
    list.push_back(std::move(record));
  }
  return Answer(list);
}

SessionAnswer PickPreset(Account&, const SessionRequest& request, Entry* entry) {
  const std::string key = Body<Dto::MenuListRequest524>(request).text.value_or(std::string());
  Preset* preset = FindPreset(*entry, key);
  if (!preset) return NotFound(DemoTexts::kUnknownOffer, "preset");
  Dto::LoadoutPartRecord& loadout = *entry->state.loadout;
  loadout.textC = preset->key;
  loadout.ids = preset->ids;
  return SessionAnswer::Empty();
}

SessionAnswer RenamePreset(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::StateBootstrapRequest986>(request);
  Preset* preset = FindPreset(*entry, body.first.value_or(std::string()));
  if (!preset) return NotFound(DemoTexts::kUnknownOffer, "preset");
  const std::string name = body.second.value_or(std::string());
  const std::size_t length = Utf16Length(name);
  if (length < 4 || length > 20) return Refused(400, DemoTexts::kBadRequest, "preset name length");
  preset->name = name;
  return SessionAnswer::Empty();
}

SessionAnswer SaveLoadout(Account&, const SessionRequest& request, Entry* entry) {
  const auto body = Body<Dto::AccountRequest402>(request);
  std::vector<std::string> ids;
  if (body.entries) {
    for (const auto& id : *body.entries) {
      if (id) ids.push_back(*id);
    }
  }
  Dto::LoadoutPartRecord& loadout = *entry->state.loadout;
  loadout.ids = ids;
  if (loadout.textC) {
    if (Preset* preset = FindPreset(*entry, *loadout.textC)) preset->ids = ids;
  }
  return SessionAnswer::Json("true");
}

}  // namespace

void AddHubLoadoutRoutes(Routes& routes) {
  routes.On("GET", std::string(Paths::kStateBootstrapB1146), Takes::Entry, ListPresets);
  routes.On("POST", std::string(Paths::kStateBootstrapB1147), Takes::Entry, PickPreset);
  routes.On("POST", std::string(Paths::kStateBootstrapB1148), Takes::Entry, RenamePreset);
  routes.On("PATCH", std::string(Paths::kAccount402), Takes::Entry, SaveLoadout);
}

}  // namespace TestSupport::Demo
