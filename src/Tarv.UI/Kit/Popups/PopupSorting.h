#pragma once
// How the kit's popups and dialogs stay in front of what opened them. A screen may sort its
// canvas at any order, so a popup's own fixed layer and order alone can lie under the very
// screen that opened it: when a popup shows, its canvas is raised above its opener's sorting
// canvas (when that one draws at or above it), or, with no opener known, above every screen and
// popup showing then; two orders above, so it also covers the cells the kit sorts one above
// their canvas (reward cells). Only raised, never lowered: a popup already in front
// keeps its order. Orders from kFrontOrder up belong to what covers every screen and popup
// (the loading overlay, the system notice); a popup without an opener never climbs over them.
// Owned by: stateless. Thread: main thread.

#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarv::UI::PopupSorting {

inline constexpr std::int32_t kFrontOrder = 100;
inline constexpr std::int32_t kStep = 2;

// The canvas that draws the object: its nearest enabled canvas, or the nearest one above that
// is a root or overrides sorting. None when the object has no canvas.
Engine::Ref<Engine::Canvas> SortingCanvasOf(const Engine::Transform& object);
// Whether `a` draws at or above `b` (layer value first, then order).
bool DrawsAtOrAbove(const Engine::Canvas& a, const Engine::Canvas& b);
// Raises `ours` to kStep above `theirs` (taking its layer when that lies higher) when `theirs`
// draws at or above it. Nothing for the same canvas or a canvas inside ours.
void KeepAbove(Engine::Canvas& ours, const Engine::Canvas& theirs);
// Keeps `ours` above every showing screen and popup: active overlay sorting canvases that take
// pointer input, below kFrontOrder, outside ours.
void KeepAboveShowing(Engine::Canvas& ours);
// Above the opener's sorting canvas when there is an opener, else above what is showing.
void KeepAboveOpener(Engine::Canvas& ours, const Engine::Ref<Engine::Transform>& opener);

}  // namespace Tarv::UI::PopupSorting
