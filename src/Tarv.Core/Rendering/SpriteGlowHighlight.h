#pragma once
// The glow highlight's state: a primary (selected) and a secondary (targeted) state, of
// which PrimaryMode decides which one SetState honours, so that a primary request wins.
// The fade and the drawing come with the glow renderer; this holds the state they read.
// Owned by: its GameObject. Thread: main thread.

#include "engine/scene/Behaviour.h"

namespace Tarv::Core {

class SpriteGlowHighlight final : public Engine::Behaviour {
  ENGINE_COMPONENT(SpriteGlowHighlight, Engine::Behaviour)
  ENGINE_FIELDS(primaryMode_)

 public:
  SpriteGlowHighlight() = default;

  bool PrimaryMode() const { return primaryMode_; }
  void SetPrimaryMode(bool value) { primaryMode_ = value; }
  bool PrimaryActive() const { return primaryActive_; }
  bool SecondaryActive() const { return secondaryActive_; }
  // Shown in either state.
  bool IsActive() const { return primaryActive_ || secondaryActive_; }

  // Primary active = first and PrimaryMode; secondary active = second unless PrimaryMode.
  void SetState(bool first, bool second) {
    primaryActive_ = first && primaryMode_;
    secondaryActive_ = primaryMode_ ? false : second;
  }

 private:
  bool primaryMode_ = false;
  bool primaryActive_ = false;
  bool secondaryActive_ = false;
};

}  // namespace Tarv::Core
