#pragma once
// FloatingTextPreview: a tuning tool for the floating texts. It plays fixed sample sequences
// through the scene's hub on up to four anchors (a short one of 8 texts on anchor A; a long
// one of 16 on A, the same in reverse on B, two lane texts and a big one on C and a lane text
// on D) and tells on its label whether a sequence is running or has finished. Buttons reach
// its plays through their click events.
// Owned by: its GameObject. Thread: main thread.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Tarv::Game::BattleView {

class FloatingTextHub;

class FloatingTextPreview final : public Engine::Behaviour {
  ENGINE_COMPONENT(FloatingTextPreview, Engine::Behaviour)
  ENGINE_FIELDS(hub_, anchorA_, anchorB_, anchorC_, anchorD_, stateLabel_)
  ENGINE_INVOKABLE(PlayShort, PlayLong, Reset)

 public:
  static constexpr std::array<std::string_view, 16> kSamples = {
      "12", "345", "Miss",   "7",  "1024", "Guard", "58",   "Dodge",
      "2",  "999", "Resist", "31", "406",  "Block", "8888", "Heal 40"};
  // The extended sequence's texts on anchors C and D.
  static constexpr std::array<std::string_view, 4> kFixedTexts = {"+25", "+10", "CRITICAL 1200",
                                                                  "Stunned"};
  // Colour texts: even and odd samples on A, the reversed samples on B, lane texts, the big one.
  static constexpr std::array<std::string_view, 5> kStyles = {"#FFFFFF", "#FFD040", "#FF6060",
                                                              "#60FF80", "#FF3020"};
  static constexpr std::string_view kIdleLabel = "Idle";
  static constexpr std::string_view kRunningLabel = "Playing...";
  static constexpr std::string_view kFinishedLabel = "Finished";

  // 8 samples on anchor A.
  void PlayShort() { Play(8, false); }
  // 16 samples on A and B, and the four fixed texts on C and D.
  void PlayLong() { Play(16, true); }
  // Stops every emitter's texts and shows the idle label.
  void Reset();
  // count: samples from the start of the table (at most 16).
  void Play(std::int32_t count, bool extended);

  bool Playing() const { return playing_; }

  Engine::Ref<FloatingTextHub> hub_;
  Engine::Ref<Engine::Component> anchorA_;
  Engine::Ref<Engine::Component> anchorB_;
  Engine::Ref<Engine::Component> anchorC_;
  Engine::Ref<Engine::Component> anchorD_;
  Engine::Ref<Engine::Text> stateLabel_;

 protected:
  void Update() override;

 private:
  void SetLabel(std::string_view text);

  bool playing_ = false;
};

}  // namespace Tarv::Game::BattleView
