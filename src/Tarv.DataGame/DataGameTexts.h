#pragma once
// Fixed texts of the player-state world objects and the battle's unit-side rules that content
// and logs must match. Content keys here must match the content fixtures.

#include <string_view>

namespace Tarv::DataGame::DataGameTexts {

// ---- unit profiles, skill sets and summons

// ---- figures: appearance, animator, preview, cut-in

// ---- highlights, props, display copies, attachments, sorting, markers, board views

}  // namespace Tarv::DataGame::DataGameTexts
