// Every screen the game ships can be opened by the game: each scene document by a navigator entry
// that code or a document calls, each screen prefab document by a slot naming its address, a
// registry list or code building its address, and each registered popup by code that fetches it
// (its name's constant or its type) or a document field naming it. The check reads the sources
// and documents, so it sees openers, not whether a player's state ever takes them; what nothing
// opens yet is listed below with why, and the list may only shrink.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Popups/ScenePopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "engine/scene/GameObject.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {
namespace {

namespace fs = std::filesystem;

// What nothing in the game opens yet, each with why. An entry that becomes reachable must leave
// the list (the test says so), and nothing may join it without a reason a reader accepts.
const std::map<std::string, std::string>& AllowedUnreached() {
  static const std::map<std::string, std::string> allowed = {
      // The hub's one-action popups whose described openers are not described themselves:
      // the entry removal's "hub panel" and the track popups' hub panel (which lists tracks
      // and picks the upgrade or the completion popup by level) are named only as neighbours
      // of the kit, with nothing said of what they show to build a panel from.
      {"popup:EntryRemovalPopup", "its opener, a hub panel of the roster family, is not described"},
      {"popup:TrackCompletePopup", "its opener, the hub's track list panel, is not described"},
      {"popup:TrackUpgradePopup", "its opener, the hub's track list panel, is not described"},
      // The overlay's offer panel, reward list and simple popup: built for openers of other
      // families that the design names by family only (a kit widget holding an offer source,
      // feature panels opening them above themselves), no screen of which is described.
      {"popup:OfferPanel", "no described opener"},
      {"popup:RewardListPopup", "no described opener"},
      {"popup:SimpleOverlayPopup", "no described opener"},
      // Kit popups whose described users name no screen: the choice popup is "used by panels
      // of the candidates family", none of whose screens asks for it, and the external link
      // popup is one of the link popups screens show, with no screen named for it.
      {"popup:ChoicePopup", "no described screen asks for it"},
      {"popup:ExternalLinkPopup", "no described screen asks for it"},
      // The unlock overview opens the owned popup its own document places (its owned-popup
      // field), as its fields say; the registry's copy is asked for by nothing.
      {"popup:OwnedUnlockPopup", "opened as the overview's own child, not from the registry"},
      // Scenes no navigator entry names: Hub, an older hub document, and SpotMap, whose screen
      // Home places by a slot.
      {"scene:Hub", "no entry names it"},
      {"scene:SpotMap", "no entry names it; Home places its screen"},
  };
  return allowed;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the identifier stands in the text as a whole word.
bool HasWord(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    const bool before = at == 0 || !IsWordChar(text[at - 1]);
    const std::size_t end = at + word.size();
    const bool after = end >= text.size() || !IsWordChar(text[end]);
    if (before && after) return true;
  }
  return false;
}

// Whether the type is a template argument of a call: `<T>(` or `<ns::T>(`.
bool FetchedAsType(std::string_view text, std::string_view type) {
  const std::string tail = std::string(type) + ">(";
  for (std::size_t at = text.find(tail); at != std::string_view::npos; at = text.find(tail, at + 1)) {
    if (at == 0) continue;
    const char before = text[at - 1];
    if (before == '<' || before == ':') return true;
  }
  return false;
}

// Whether the type is fetched from the registry by type: `Get<T>(`, or a screen's own wrapper of
// it, `Popup<T>(` (a component lookup such as `GetComponent<T>(` is no opener).
bool FetchedFromRegistry(std::string_view text, std::string_view type) {
  for (std::string_view call : {std::string_view("Get<"), std::string_view("Popup<")}) {
    const std::string wanted = std::string(call) + std::string(type) + ">(";
    for (std::size_t at = text.find(wanted); at != std::string_view::npos; at = text.find(wanted, at + 1)) {
      if (at == 0 || !IsWordChar(text[at - 1])) return true;
    }
  }
  return false;
}

// Whether a document field other than an object's name or a component's type names the value.
bool FieldNames(std::string_view text, std::string_view value) {
  const std::string tail = "\": \"" + std::string(value) + "\"";
  for (std::size_t at = text.find(tail); at != std::string_view::npos; at = text.find(tail, at + 1)) {
    const std::size_t open = text.rfind('"', at == 0 ? 0 : at - 1);
    if (open == std::string_view::npos) continue;
    const std::string_view key = text.substr(open + 1, at - open - 1);
    if (key != "name" && key != "type") return true;
  }
  return false;
}

std::string Relative(const fs::path& path, const fs::path& root) {
  return fs::relative(path, root).generic_string();
}

class ScreensReachableTest : public ::testing::Test {
 protected:
  ScreensReachableTest() : content_(ORLITH_CONTENT_SOURCE_DIR), src_(content_.parent_path() / "src") {
    for (const auto& entry : fs::recursive_directory_iterator(src_)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string name = entry.path().filename().string();
      std::string text = Read(entry.path());
      allSource_ += text;
      // The lists and the registration loops name every popup: they register, not open.
      if (name == "PopupNames.h" || name.find("PopupEntries") != std::string::npos) continue;
      code_.push_back({entry.path().stem().string(), std::move(text)});
    }
    for (const auto& entry : fs::recursive_directory_iterator(content_)) {
      if (entry.path().extension() == ".json") documents_ += Read(entry.path());
    }
  }

  bool CodeNames(std::string_view word) const {
    return std::any_of(code_.begin(), code_.end(), [&](const auto& file) { return HasWord(file.second, word); });
  }
  // Fetched by type in a file other than the type's own.
  bool CodeFetches(std::string_view type) const {
    return std::any_of(code_.begin(), code_.end(), [&](const auto& file) {
      return file.first != type && FetchedAsType(file.second, type);
    });
  }
  bool CodeFetchesFromRegistry(std::string_view type) const {
    return std::any_of(code_.begin(), code_.end(), [&](const auto& file) {
      return file.first != type && FetchedFromRegistry(file.second, type);
    });
  }
  bool Quoted(std::string_view text, std::string_view value) const {
    return text.find("\"" + std::string(value)) != std::string_view::npos;
  }

  // The constants of PopupNames.h by their value.
  std::multimap<std::string, std::string> NameConstants() const {
    std::multimap<std::string, std::string> constants;
    const std::string names = Read(src_ / "Tarv.UI" / "Kit" / "Popups" / "PopupNames.h");
    const std::string_view marker = "constexpr std::string_view ";
    for (std::size_t at = names.find(marker); at != std::string::npos; at = names.find(marker, at + 1)) {
      const std::size_t nameStart = at + marker.size();
      const std::size_t nameEnd = names.find_first_of(" =", nameStart);
      const std::size_t open = names.find('"', nameEnd);
      const std::size_t close = names.find('"', open + 1);
      const std::size_t semi = names.find(';', nameEnd);
      if (open == std::string::npos || close == std::string::npos || semi < open) continue;
      constants.emplace(names.substr(open + 1, close - open - 1), names.substr(nameStart, nameEnd - nameStart));
    }
    return constants;
  }

  fs::path content_;
  fs::path src_;
  std::string allSource_;
  std::vector<std::pair<std::string, std::string>> code_;
  std::string documents_;
};

TEST_F(ScreensReachableTest, EveryRegisteredPopupScreenPrefabAndSceneIsReachable) {
  // The registry every scene holds, filled as a scene fills it.
  Orlith::Testing::TestWorld world;
  Engine::Resources::SetRoot(content_.string());
  Engine::Ref<Engine::GameObject> popups = world.CreateObject("Popups");
  popups->AddComponent<ScenePopupEntries>();
  Engine::Ref<PopupRegistry> registry = popups->GetComponent<PopupRegistry>();
  ASSERT_TRUE(registry);
  std::set<std::string> registered;
  // The component types on each registered document's root, and how many roots hold each: a
  // fetch by type takes the one document whose root holds it (with two, which one it takes
  // depends on the lists' order, so neither counts as reached by it).
  std::map<std::string, std::set<std::string>> rootTypes;
  std::map<std::string, int> rootsHolding;
  for (const PopupEntry& entry : registry->NamedEntries()) {
    if (!entry.prefab) continue;
    registered.insert(entry.name);
    for (const Engine::Ref<Engine::Component>& component : entry.prefab->AllComponents()) {
      if (component && rootTypes[entry.name].insert(component->TypeName()).second) {
        ++rootsHolding[component->TypeName()];
      }
    }
  }
  ASSERT_GT(registered.size(), 50u);
  const std::multimap<std::string, std::string> constants = NameConstants();

  std::vector<std::string> unreached;
  // Registered popups: opened by a fetch of their name's constant, a registry fetch of a type
  // only their document's root holds, or a document field naming them.
  for (const std::string& name : registered) {
    bool opened = CodeFetches(name) || FieldNames(documents_, name);
    for (const std::string& type : rootTypes[name]) {
      if (!opened && rootsHolding[type] == 1) opened = CodeFetchesFromRegistry(type);
    }
    const auto [first, last] = constants.equal_range(name);
    for (auto it = first; it != last && !opened; ++it) opened = CodeNames(it->second);
    if (!opened) unreached.push_back("popup:" + name);
  }
  // Screen prefab documents: a slot or code names the address, the registry holds the
  // document, or code builds addresses in its folder.
  const fs::path ui = content_ / "UI";
  for (const auto& entry : fs::recursive_directory_iterator(ui)) {
    const std::string file = entry.path().filename().string();
    const std::string suffix = ".prefab.json";
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) {
      continue;
    }
    const std::string address = Relative(entry.path(), content_).substr(0, Relative(entry.path(), content_).size() - suffix.size());
    const std::string stem = file.substr(0, file.size() - suffix.size());
    const std::string folder = address.substr(0, address.rfind('/') + 1);
    const bool reached = Quoted(documents_, address + "\"") || Quoted(allSource_, address + "\"") ||
                         registered.count(stem) > 0 || Quoted(allSource_, folder + "\"") ||
                         // A content bundle's file, loaded by the address the content list gives.
                         documents_.find("\"" + Relative(entry.path(), content_) + "\"") != std::string::npos;
    if (!reached) unreached.push_back("prefab:" + address);
  }
  // Scene documents: their navigator entry is called by code or named by a document.
  const std::string navigator = Read(src_ / "Tarv.Core" / "Content" / "ScreenNavigator.h");
  for (const auto& entry : fs::directory_iterator(content_ / "scenes")) {
    const std::string file = entry.path().filename().string();
    const std::string suffix = ".scene.json";
    if (file.size() <= suffix.size()) continue;
    const std::string scene = file.substr(0, file.size() - suffix.size());
    if (scene == "Boot") continue;  // the engine loads the first registered scene
    // The entry whose scene name this is: X(OpenXScene, Kind, Way, "Name").
    std::string entryName;
    const std::size_t at = navigator.find("\"" + scene + "\")");
    if (at != std::string::npos) {
      const std::size_t open = navigator.rfind("X(", at);
      entryName = navigator.substr(open + 2, navigator.find(',', open) - open - 2);
    }
    bool reached = false;
    if (!entryName.empty()) {
      reached = CodeNames(entryName) || Quoted(documents_, entryName + "\"");
    }
    // Or a code path opens it by its name (the navigator's two ways take names).
    if (!reached) reached = std::any_of(code_.begin(), code_.end(), [&](const auto& file) {
      return file.first != "ScreenNavigator" && Quoted(file.second, scene + "\"");
    });
    if (!reached) unreached.push_back("scene:" + scene);
  }

  std::vector<std::string> failures;
  for (const std::string& found : unreached) {
    if (!AllowedUnreached().count(found)) failures.push_back(found + " is opened by nothing");
  }
  const std::set<std::string> still(unreached.begin(), unreached.end());
  for (const auto& [name, why] : AllowedUnreached()) {
    if (!still.count(name)) failures.push_back(name + " is reachable now: take it off the list (" + why + ")");
  }
  std::ostringstream report;
  for (const std::string& failure : failures) report << "\n  " << failure;
  EXPECT_TRUE(failures.empty()) << report.str();
}

}  // namespace
}  // namespace Tarv::UI::Testing
