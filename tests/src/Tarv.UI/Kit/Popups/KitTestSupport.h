#pragma once
// What the interface kit's tests share: the kit's prefab documents read from the source
// content folder (the same files the program ships as built-in resources), a popup registry
// with the kit's entries, and a small reward cell of the tests' own.
// Owned by: each test. Thread: main thread.

#include <cstddef>
#include <string>

#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/content/Resources.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {

// Points the built-in resources at content/ (call after the world resets the statics).
inline void UseKitResources() { Engine::Resources::SetRoot(ORLITH_CONTENT_SOURCE_DIR); }

// Errors, asserts and exceptions the world logged, leaving out the missing built-in font: the
// source content folder these tests read as their resources ships no font files (the content
// builder copies them into the program's data folder), so the first text layout reports it.
inline std::size_t FailuresBesideFonts(const Orlith::Testing::TestWorld& world) {
  std::size_t count = 0;
  for (const Engine::LogEntry& entry : world.Logs()) {
    const bool failure = entry.type == Engine::LogType::Error ||
                         entry.type == Engine::LogType::Assert ||
                         entry.type == Engine::LogType::Exception;
    if (failure && entry.text.find("BuiltinFonts") == std::string::npos) ++count;
  }
  return count;
}

inline Engine::Ref<PopupRegistry> MakeKitRegistry(Orlith::Testing::TestWorld& world) {
  Engine::Ref<PopupRegistry> registry = world.CreateWith<PopupRegistry>("Popups");
  registry->AddKitEntries();
  return registry;
}

// One reward cell: the cell with its slot and every part the slot shows.
inline const char* kRewardCellJson = R"({"objects": [{"name": "Cell",
  "transform": {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
  "components": [
    {"type": "ItemSlotView", "id": 1, "fields": {"anchor": {"ref": 10},
      "backgroundImage": {"ref": 11}, "frameImage": {"ref": 12}, "amountText": {"ref": 13},
      "countText": {"ref": 14}, "iconImage": {"ref": 15}, "statusObject": {"ref": 16},
      "hoverObject": {"ref": 17}, "selectionObject": {"ref": 18}, "markerA": {"ref": 19},
      "markerB": {"ref": 20}, "markerC": {"ref": 21}}},
    {"type": "RewardCellView", "fields": {"slot": {"ref": 1}, "valueText": {"ref": 22},
      "valueFrame": {"ref": 23}}}],
  "children": [
    {"name": "Anchor", "id": 10, "transform": {"type": "RectTransform"}},
    {"name": "Background", "transform": {"type": "RectTransform"},
     "components": [{"type": "Image", "id": 11}]},
    {"name": "Frame", "transform": {"type": "RectTransform"},
     "components": [{"type": "Image", "id": 12}]},
    {"name": "Amount", "transform": {"type": "RectTransform"},
     "components": [{"type": "Text", "id": 13}]},
    {"name": "Count", "transform": {"type": "RectTransform"},
     "components": [{"type": "Text", "id": 14}]},
    {"name": "Icon", "transform": {"type": "RectTransform"},
     "components": [{"type": "Image", "id": 15}]},
    {"name": "Status", "id": 16},
    {"name": "Hover", "id": 17},
    {"name": "Selection", "id": 18},
    {"name": "MarkerA", "id": 19},
    {"name": "MarkerB", "id": 20},
    {"name": "MarkerC", "id": 21},
    {"name": "Value", "transform": {"type": "RectTransform"},
     "components": [{"type": "Text", "id": 22}]},
    {"name": "ValueFrame", "id": 23}]}]})";

}  // namespace Tarv::UI::Testing
