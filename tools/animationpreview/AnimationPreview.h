#pragma once
// AnimationPreview: the component of a preview scene. It lists the animated prefabs of a few
// resource folders, shows one at a time, plays each of its animator's clips on demand, and
// builds its own small control panel (prefab and clip arrows, replay, auto-replay). The arrow
// keys step through prefabs (left, right) and clips (up, down); space replays the clip.
// Owned by: its GameObject (the panel and the shown instance live under it or in its scene).
// Thread: main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/text/FontAsset.h"
#include "engine/render/text/TextGenerationSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/scene/Math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orlith::Tools {

struct PrefabEntry {
  std::string folder;
  Engine::Ref<Engine::GameObject> prefab;

  // folder + separator + the prefab's name.
  std::string Label() const;
};

class AnimationPreview final : public Engine::Behaviour {
  ENGINE_COMPONENT(AnimationPreview, Engine::Behaviour)

 public:
  AnimationPreview();

  // ---- Settings ----
  // Resource folders searched, in this order.
  std::vector<std::string> folders;
  Engine::Vector3 spawnPosition;
  Engine::Ref<Engine::Transform> spawnParent;
  bool autoReplay = true;

  // The prefabs found by ScanPrefabs (at start), in display order.
  std::vector<PrefabEntry> entries;

  // ---- State ----
  std::int32_t PrefabIndex() const { return prefabIndex_; }
  Engine::Ref<Engine::GameObject> Instance() const { return instance_; }
  const std::vector<std::string>& ClipNames() const { return clipNames_; }
  std::int32_t ClipIndex() const { return clipIndex_; }
  Engine::Ref<Engine::Text> TitleLabel() const { return titleLabel_; }
  Engine::Ref<Engine::Text> ClipLabel() const { return clipLabel_; }
  Engine::Ref<Engine::Text> StatusLabel() const { return statusLabel_; }

  // ---- Operations ----
  void ScanPrefabs();
  void BuildPanel();
  // Both wrap around: -1 is the last one.
  void ShowPrefab(std::int32_t index);
  void PlayClip(std::int32_t index);
  void ReplayCurrent();
  void SetStatus(std::string text);

  // The controller's clip names, once each, by ClipPriority and then by name (ordinal,
  // ignoring case); empty without an animator or controller.
  static std::vector<std::string> GetClipNames(const Engine::Ref<Engine::Animator>& animator);
  // 0..5 for the six usual clip names (idle first), 6 for any other.
  static std::int32_t ClipPriority(std::string_view name);
  // Whether a prefab's name qualifies for the list (case-insensitive pattern).
  static bool MatchesNamePattern(const std::string& name);

  // ---- Panel builders ----
  static Engine::Ref<Engine::RectTransform> CreateRect(
      std::string name, const Engine::Ref<Engine::Transform>& parent, Engine::Vector2 anchorMin,
      Engine::Vector2 anchorMax, Engine::Vector2 anchoredPosition, Engine::Vector2 sizeDelta,
      Engine::Vector2 pivot);
  Engine::Ref<Engine::Text> CreateText(const Engine::Ref<Engine::Transform>& parent,
                                       std::string name, Engine::Vector2 anchoredPosition,
                                       Engine::Vector2 sizeDelta, float fontSize,
                                       Engine::FontStyles style);
  Engine::Ref<Engine::Button> CreateButton(const Engine::Ref<Engine::Transform>& parent,
                                           std::string name, std::string label,
                                           Engine::Vector2 anchoredPosition,
                                           Engine::Vector2 sizeDelta,
                                           std::function<void()> onClick);

 protected:
  void Start() override;
  // The per-frame tick: keys, then auto-replay.
  void Update() override;

 private:
  std::int32_t prefabIndex_ = -1;
  Engine::Ref<Engine::GameObject> instance_;
  Engine::Ref<Engine::Animator> animator_;
  std::vector<std::string> clipNames_;
  std::int32_t clipIndex_ = 0;
  Engine::Ref<Engine::Text> titleLabel_;
  Engine::Ref<Engine::Text> clipLabel_;
  Engine::Ref<Engine::Text> statusLabel_;
  Engine::Ref<Engine::FontAsset> font_;
};

}  // namespace Orlith::Tools
