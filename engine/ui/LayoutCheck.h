#pragma once
// Engine::LayoutCheck: looks at what the active canvases show at this moment and reports what a
// player would see as broken: text that does not fit or is covered, buttons on top of each
// other or out of reach, things off the screen, placeholder texts, large unstyled white
// images, a busy blocker still up. The input script's `screenshot` step runs it at every
// picture, and the program's --check-layout on the last frame.
// Owned by: static functions and one static probe list, cleared by the static reset.
// Thread: main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct LayoutFinding {
  // What kind of fault: one of the kLayout* names below.
  std::string kind;
  // The object's path from its root ("Home/Header/Balance").
  std::string path;
  // One line a builder can act on ("shows 'Balance: 500' in 12 px of 80 px needed").
  std::string detail;
};

// docs/ui.md ("Layout check") gives each rule and its tolerances.
// A text's shown glyphs pass its rect, or its ellipsis cut it.
inline constexpr const char* kLayoutTextOverflow = "text-overflow";
// A later sibling (or something below one) draws over most of a text's glyphs.
inline constexpr const char* kLayoutTextCovered = "text-covered";
// Two interactable selectables of one canvas share area, neither holding the other.
inline constexpr const char* kLayoutSelectablesOverlap = "selectables-overlap";
// A selectable or a text's glyphs pass the screen's edge (what a mask clips aside).
inline constexpr const char* kLayoutOffScreen = "off-screen";
// An empty label nothing filled in, a text showing its object's name or a key.
inline constexpr const char* kLayoutPlaceholderText = "placeholder-text";
// A sprite-less image left at the default white over more than a quarter of the screen.
inline constexpr const char* kLayoutWhiteImage = "white-image";
// A busy probe answered the path of a blocker that is up.
inline constexpr const char* kLayoutBlockerUp = "blocker-up";
// The pointer at an interactable selectable's centre reaches something else, or nothing.
inline constexpr const char* kLayoutUnreachable = "unreachable";

class LayoutCheck {
 public:
  LayoutCheck() = delete;

  // Every finding over the loaded scenes' active canvases, in hierarchy order. Brings the
  // canvases' layout up to date first.
  static std::vector<LayoutFinding> Run();

  // "layout: KIND at PATH: DETAIL", the line the program logs for each finding.
  static std::string Describe(const LayoutFinding& finding);

  // A probe answers the path of a busy blocker that is up (a loading overlay), or nothing.
  // The game registers its own; each that answers a path is one blocker-up finding.
  using BusyProbe = std::function<std::optional<std::string>()>;
  static void AddBusyProbe(BusyProbe probe);
  static void ClearBusyProbes();
  // What the probes answer now: the busy blockers that are up.
  static std::vector<std::string> BusyBlockers();
};

}  // namespace Engine
