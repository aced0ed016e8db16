#pragma once
// The pure rules of the battle modes whose stage plays the battles (the mode run, the stage run)
// and of the challenge: the stat table a stage gets from the backend's entries, the remaining
// cooldown text of a finished run, the backdrop's zoom by the main camera and the challenge's
// presence details. Kept apart from the controllers so they can be checked without a scene.
// Owned by: stateless. Thread: main thread (CameraZoomFactor), any (the rest).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Dto/Endpoints/MessageLinkRecord892.h"
#include "Tarv.Dto/Endpoints/PlayerDataRecord742.h"
#include "engine/runtime/DateTime.h"

namespace Tarv::UI::BattleModes {

using StatTable = DataGame::ChoiceScript::EnemyOverrideMap;

class StageModeRules {
 public:
  StageModeRules() = delete;

  // One stat record per entry id, the first entry of an id kept: the first value = a, the speed
  // = d (only when the entry has one), max HP = b, the value after it = c, the last value = e;
  // everything else keeps its default. An entry without an id is left out.
  static std::shared_ptr<StatTable> RunTable(const Dto::PlayerDataRecord742& start);
  // The stage run's one record, read the same way; none or no id: an empty table.
  static std::shared_ptr<StatTable> StageTable(const std::optional<Dto::StageStatRecord892>& stage);

  // What a run's cooldown end means now. No text (or an empty one): the run counted. A text that
  // is not a date-time: none either, and *unreadable is set (the caller warns). Otherwise the
  // invariant-form date-time, taken to local time, minus nowLocal: "H h M min" from 60 minutes
  // up, else "M min S s" (hours and minutes truncated toward zero).
  static std::optional<std::string> CooldownText(const std::optional<std::string>& end,
                                                 Engine::DateTime nowLocal,
                                                 bool* unreadable = nullptr);

  // The backdrop's scale: an orthographic camera's size over 1.6; no camera or a perspective one:
  // 1.0.
  static float ZoomFactorFor(bool hasCamera, bool orthographic, float orthographicSize);
  // The same for the scene's main camera.
  static float CameraZoomFactor();

  // The challenge's presence details: the prefix and the event key without its last five
  // characters; a key of five characters or fewer gives the prefix alone.
  static std::string ChallengeDetails(std::string_view prefix, std::string_view eventKey);
};

}  // namespace Tarv::UI::BattleModes
