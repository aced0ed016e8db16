/*
 * Shows one prefab at a time and plays its animation clips, steered by keys or an on-screen panel.
 * Start scans the folders into entries, builds the panel, then shows the first entry. Keys and
 * buttons both end in ShowPrefab, PlayClip or ReplayCurrent, which share prefabIndex_, clipIndex_,
 * clipNames_ and animator_. ShowPrefab replaces the instance and refreshes the clip state before
 * it calls PlayClip, so the clip index belongs to the list of the prefab on show.
 */
#include "tools/animationpreview/AnimationPreview.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tools/animationpreview/AnimationPreviewTexts.h"

namespace Orlith::Tools {
namespace {

namespace Texts = AnimationPreviewTexts;
using Engine::Vector2;

constexpr std::string_view kPrefabEnding = ".prefab.json";

// Changes ASCII letters only and ignores the locale; other bytes, such as those of UTF-8
// sequences, pass through as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Ordinal comparison ignoring ASCII case.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char x = Lower(a[i]);
    const char y = Lower(b[i]);
    // Compared as unsigned, so bytes from 0x80 up sort after ASCII whether or not char is signed
    // on the platform.
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y) ? -1 : 1;
  }
  // When the common part is equal the shorter text comes first: "run" sorts before "Run2".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareIgnoringCase(a, b) == 0;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Adding count lifts the negative remainder that C++ gives for a negative index: with 5 items, -1
// becomes -1 + 5 = 4, and 5 becomes 0. The count must be above zero, which callers ensure by
// returning early on an empty list.
std::int32_t Wrap(std::int32_t index, std::int32_t count) {
  return ((index % count) + count) % count;
}

// The number is printed as given, so callers pass their zero-based index plus one.
std::string Counted(const std::string& name, std::int32_t number, std::size_t count) {
  return name + std::string(Texts::kCountOpen) + std::to_string(number) +
         std::string(Texts::kCountOf) + std::to_string(count) + std::string(Texts::kCountClose);
}

// Every prefab of a resources folder; a folder that cannot be read throws.
std::vector<Engine::Ref<Engine::GameObject>> LoadAllPrefabs(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<Engine::Ref<Engine::GameObject>> found;
  // The iterator throws when the folder is missing or cannot be opened; ScanPrefabs catches that.
  for (const fs::directory_entry& file :
       fs::directory_iterator(Engine::Resources::Root() / folder)) {
    const std::string name = file.path().filename().string();
    // The size test also rejects a file named exactly ".prefab.json", which would leave an empty
    // stem.
    if (!file.is_regular_file() || name.size() <= kPrefabEnding.size() ||
        !name.ends_with(kPrefabEnding)) {
      continue;
    }
    // Resources are loaded by path without the ending: "Orc.prefab.json" in folder "Units" is
    // asked for as "Units/Orc".
    const std::string stem = name.substr(0, name.size() - kPrefabEnding.size());
    found.push_back(Engine::Resources::Load<Engine::GameObject>(folder + "/" + stem));
  }
  return found;
}

}  // namespace

// An entry without a prefab still yields the folder and the separator, rather than dereferencing
// null.
std::string PrefabEntry::Label() const {
  return folder + std::string(Texts::kLabelSeparator) + (prefab ? prefab->Name() : std::string());
}

AnimationPreview::AnimationPreview() {
  for (std::string_view folder : Texts::kFolders) folders.emplace_back(folder);
}

// The pattern is compiled once, on the first call, and ignores case. regex_search accepts a match
// anywhere in the name unless the pattern itself anchors it.
bool AnimationPreview::MatchesNamePattern(const std::string& name) {
  static const std::regex pattern(std::string(Texts::kNamePattern), std::regex::icase);
  return std::regex_search(name, pattern);
}

// ---- Messages ----

void AnimationPreview::Start() {
  // The panel must exist before ShowPrefab runs, because ShowPrefab skips labels that are not
  // there yet and the first title would be lost.
  ScanPrefabs();
  BuildPanel();
  if (!entries.empty()) {
    ShowPrefab(0);
    return;
  }
  // Nothing was found, so the status line names the folders that were searched, in search order.
  std::string joined;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    if (i > 0) joined += Texts::kFolderSeparator;
    joined += folders[i];
  }
  statusLabel_->SetText(std::string(Texts::kNotFound) + joined);
}

void AnimationPreview::Update() {
  if (entries.empty()) return;
  // Each key is tested by itself, so several pressed in one frame take effect in this order. A
  // prefab change comes first, and a clip key in the same frame then acts on the new prefab's
  // list.
  if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) ShowPrefab(prefabIndex_ + 1);
  if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) ShowPrefab(prefabIndex_ - 1);
  if (Engine::Input::GetKeyDown(Engine::KeyCode::UpArrow)) PlayClip(clipIndex_ - 1);
  if (Engine::Input::GetKeyDown(Engine::KeyCode::DownArrow)) PlayClip(clipIndex_ + 1);
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Space)) ReplayCurrent();
  if (autoReplay && animator_ && !clipNames_.empty()) {
    const Engine::AnimatorStateInfo state = animator_->GetCurrentAnimatorStateInfo(0);
    // Looping clips are left alone. Taking 1 as the end of a pass, the 1.05 threshold holds the
    // final pose for a twentieth of the clip: one lasting 2 seconds restarts after about 2.1.
    if (!state.Loop() && state.NormalizedTime() >= 1.05f) ReplayCurrent();
  }
}

// ---- Operations ----

void AnimationPreview::ScanPrefabs() {
  // Cleared first, so a repeated scan replaces the list instead of adding to it.
  entries.clear();
  for (const std::string& folder : folders) {
    std::vector<Engine::Ref<Engine::GameObject>> prefabs;
    try {
      // The assignment happens only if the whole folder loads; an exception from one prefab leaves
      // the list empty and the folder adds nothing.
      prefabs = LoadAllPrefabs(folder);
    } catch (const std::exception&) {
      continue;  // a folder that is missing or unreadable is skipped
    }
    // Null prefabs must go before the sort, whose comparison dereferences both sides.
    std::erase_if(prefabs, [](const Engine::Ref<Engine::GameObject>& prefab) {
      return !prefab || !MatchesNamePattern(prefab->Name());
    });
    std::stable_sort(prefabs.begin(), prefabs.end(), [](const auto& a, const auto& b) {
      return CompareIgnoringCase(a->Name(), b->Name()) < 0;
    });
    // Sorting is done per folder, so entries follow the order of folders first and names second.
    for (const auto& prefab : prefabs) entries.push_back(PrefabEntry{folder, prefab});
  }
  Engine::Debug::Log(std::string(Texts::kScannedBefore) + std::to_string(entries.size()) +
                     std::string(Texts::kScannedAfter));
}

// Accepts an index outside the list and wraps it, so callers simply pass the current index plus or
// minus one: stepping back from 0 shows the last entry.
void AnimationPreview::ShowPrefab(std::int32_t index) {
  if (entries.empty()) return;
  const auto count = static_cast<std::int32_t>(entries.size());
  prefabIndex_ = Wrap(index, count);
  // The previous instance is given up before the new one is made, as instance_ holds only one.
  if (instance_) Engine::Object::Destroy(instance_);
  const PrefabEntry& entry = entries[static_cast<std::size_t>(prefabIndex_)];
  if (spawnParent) {
    instance_ = Engine::Object::Instantiate(entry.prefab, spawnParent, false);
  } else {
    instance_ =
        Engine::Object::Instantiate(entry.prefab, spawnPosition, Engine::Quaternion::Identity());
  }
  instance_->SetName(entry.prefab->Name());
  // The parented Instantiate takes no position, so it is set here. spawnPosition is therefore
  // local to spawnParent when there is one, and is handed to Instantiate directly otherwise.
  if (spawnParent) {
    instance_->GetTransform()->SetLocalPosition(spawnPosition);
    instance_->GetTransform()->SetLocalRotation(Engine::Quaternion::Identity());
  }
  animator_ = instance_->GetComponent<Engine::Animator>();
  // The clip list and index change together; an index kept from the last prefab could lie past the
  // end of a shorter list.
  clipNames_ = GetClipNames(animator_);
  clipIndex_ = 0;
  if (titleLabel_) titleLabel_->SetText(Counted(entry.Label(), prefabIndex_ + 1, entries.size()));
  if (!clipNames_.empty()) {
    // Removes a message left by an earlier prefab that had nothing to play.
    if (statusLabel_) statusLabel_->SetText(std::string());
    PlayClip(0);
    return;
  }
  // PlayClip is not reached on this path, so the clip label is set here or it would keep the
  // previous prefab's clip. The status then tells a missing animator from one without clips.
  if (clipLabel_) clipLabel_->SetText(std::string(Texts::kNoClips));
  if (statusLabel_) {
    statusLabel_->SetText(
        std::string(animator_ ? Texts::kAnimatorWithoutClips : Texts::kNoAnimator));
  }
}

// Wraps like ShowPrefab: with 3 clips, going down from index 2 passes 3 and lands on 0, labelled
// as number 1.
void AnimationPreview::PlayClip(std::int32_t index) {
  if (!animator_ || clipNames_.empty()) return;
  clipIndex_ = Wrap(index, static_cast<std::int32_t>(clipNames_.size()));
  const std::string& name = clipNames_[static_cast<std::size_t>(clipIndex_)];
  if (clipLabel_) clipLabel_->SetText(Counted(name, clipIndex_ + 1, clipNames_.size()));
  // The explicit start time of 0 asks for the clip from its beginning, even when it is the one
  // already playing.
  animator_->Play(name, 0, 0.0f);
}

// Leaves the index and label untouched, as the clip stays the same; Update, the space key and the
// replay button all come here.
void AnimationPreview::ReplayCurrent() {
  if (!animator_ || clipNames_.empty()) return;
  animator_->Play(clipNames_[static_cast<std::size_t>(clipIndex_)], 0, 0.0f);
}

void AnimationPreview::SetStatus(std::string text) {
  if (statusLabel_) statusLabel_->SetText(std::move(text));
}

// Returns an empty list when the animator or its controller is missing, which ShowPrefab treats as
// nothing to play.
std::vector<std::string> AnimationPreview::GetClipNames(
    const Engine::Ref<Engine::Animator>& animator) {
  std::vector<std::string> names;
  if (!animator) return names;
  const Engine::Ref<Engine::RuntimeAnimatorController> controller =
      animator->RuntimeAnimatorController();
  if (!controller) return names;
  std::set<std::string> seen;
  for (const Engine::Ref<Engine::AnimationClip>& clip : controller->AnimationClips()) {
    // insert reports whether the name is new, so a clip listed twice appears once. The set
    // compares exactly: names differing only in case are both kept.
    if (clip && seen.insert(clip->Name()).second) names.push_back(clip->Name());
  }
  std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::int32_t pa = ClipPriority(a);
    const std::int32_t pb = ClipPriority(b);
    // Priority decides first, and the name only among equals, so clips in the last group come out
    // alphabetically.
    if (pa != pb) return pa < pb;
    return CompareIgnoringCase(a, b) < 0;
  });
  return names;
}

// Lower numbers come first, which also makes the lowest one the clip ShowPrefab starts with. The
// exact idle name is tested before the prefix, so a name that satisfies both gets 0, not 1.
std::int32_t AnimationPreview::ClipPriority(std::string_view name) {
  if (EqualsIgnoringCase(name, Texts::kClipIdle)) return 0;
  if (StartsWithIgnoringCase(name, Texts::kClipIdlePrefix)) return 1;
  if (EqualsIgnoringCase(name, Texts::kClipAttack)) return 2;
  if (EqualsIgnoringCase(name, Texts::kClipSkill)) return 3;
  if (EqualsIgnoringCase(name, Texts::kClipHit)) return 4;
  if (EqualsIgnoringCase(name, Texts::kClipDie)) return 5;
  return 6;
}

// ---- Panel ----

void AnimationPreview::BuildPanel() {
  // Tries the font names in order and keeps the first that loads. An Engine::Error only moves on
  // to the next name; if none loads, font_ stays null and CreateText leaves the text's font unset.
  for (std::string_view name : Texts::kFontNames) {
    try {
      font_ = Engine::Resources::GetBuiltinResource<Engine::FontAsset>(name);
    } catch (const Engine::Error&) {
      font_ = nullptr;
    }
    if (font_) break;
  }
  const Engine::Ref<Engine::Transform> own = GetTransform();
  // An event system already present is reused; one is created, under this object, only when the
  // search finds none.
  if (!Engine::Object::FindAnyObjectByType<Engine::EventSystem>()) {
    const Engine::Ref<Engine::GameObject> events =
        Engine::GameObject::Create(std::string(Texts::kEventSystemObject));
    events->GetTransform()->SetParent(own, false);
    events->AddComponent<Engine::EventSystem>();
    events->AddComponent<Engine::StandaloneInputModule>();
  }
  const Engine::Ref<Engine::GameObject> canvasObject =
      Engine::GameObject::Create(std::string(Texts::kCanvasObject));
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->GetTransform()->SetParent(own, false);
  const Engine::Ref<Engine::Canvas> canvas = canvasObject->AddComponent<Engine::Canvas>();
  canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
  const Engine::Ref<Engine::CanvasScaler> scaler =
      canvasObject->AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The panel's offsets and sizes below are laid out against this 1280 by 720 reference.
  scaler->SetReferenceResolution(Vector2(1280.0f, 720.0f));
  canvasObject->AddComponent<Engine::GraphicRaycaster>();

  // Anchor and pivot at (0, 1) mean the top left corner with y pointing up, so moving down takes
  // negative offsets. The lowest row, the status line, starts at -140 and is 22 high, ending at
  // -162 inside the 170 high panel.
  const Vector2 topLeft(0.0f, 1.0f);
  const Engine::Ref<Engine::RectTransform> panel =
      CreateRect(std::string(Texts::kPanelObject), canvasObject->GetTransform(), topLeft, topLeft,
                 Vector2(10.0f, -10.0f), Vector2(440.0f, 170.0f), topLeft);
  panel->GetGameObject()->AddComponent<Engine::Image>()->SetColor(
      Engine::Color(0.0f, 0.0f, 0.0f, 0.55f));
  const Engine::Ref<Engine::Transform> inside(panel.Get());

  using Engine::FontStyles;
  titleLabel_ =
      CreateText(inside, "Title", Vector2(10, -8), Vector2(420, 26), 18, FontStyles::Bold);
  clipLabel_ =
      CreateText(inside, "Clip", Vector2(10, -64), Vector2(420, 24), 16, FontStyles::Normal);
  statusLabel_ =
      CreateText(inside, "Status", Vector2(10, -140), Vector2(420, 22), 12, FontStyles::Italic);
  // No member keeps this label, since its text is set once and does not change.
  CreateText(inside, "Help", Vector2(10, -118), Vector2(420, 20), 11, FontStyles::Normal)
      ->SetText(std::string(Texts::kHelp));

  const std::string back(Texts::kBack);
  const std::string forward(Texts::kForward);
  // The handlers capture this and read the index when clicked, not when the panel is built, so
  // they step from whatever is on show, even after key presses.
  CreateButton(inside, "Previous Prefab", back, Vector2(10, -34), Vector2(40, 24),
               [this] { ShowPrefab(prefabIndex_ - 1); });
  CreateButton(inside, "Next Prefab", forward, Vector2(56, -34), Vector2(40, 24),
               [this] { ShowPrefab(prefabIndex_ + 1); });
  CreateButton(inside, "Previous Clip", back, Vector2(10, -90), Vector2(40, 24),
               [this] { PlayClip(clipIndex_ - 1); });
  CreateButton(inside, "Next Clip", forward, Vector2(56, -90), Vector2(40, 24),
               [this] { PlayClip(clipIndex_ + 1); });
  CreateButton(inside, std::string(Texts::kReplay), std::string(Texts::kReplay), Vector2(104, -90),
               Vector2(70, 24), [this] { ReplayCurrent(); });
  // Created without a handler, because the handler needs the label that CreateButton makes along
  // with the button; it is attached below once that label is found.
  const Engine::Ref<Engine::Button> toggle = CreateButton(
      inside, "Auto Replay", std::string(autoReplay ? Texts::kAutoReplayOn : Texts::kAutoReplayOff),
      Vector2(182, -90), Vector2(120, 24), {});
  const Engine::Ref<Engine::Text> toggleLabel =
      toggle->GetGameObject()->GetComponentInChildren<Engine::Text>(true);
  toggle->OnClick().AddListener(Engine::Delegate<>([this, toggleLabel] {
    // Update reads this flag each time it runs, so a click takes effect without restarting the
    // current clip.
    autoReplay = !autoReplay;
    if (toggleLabel) {
      toggleLabel->SetText(std::string(autoReplay ? Texts::kAutoReplayOn : Texts::kAutoReplayOff));
    }
  }));
}

Engine::Ref<Engine::RectTransform> AnimationPreview::CreateRect(
    std::string name, const Engine::Ref<Engine::Transform>& parent, Vector2 anchorMin,
    Vector2 anchorMax, Vector2 anchoredPosition, Vector2 sizeDelta, Vector2 pivot) {
  const Engine::Ref<Engine::GameObject> object = Engine::GameObject::Create(std::move(name));
  const Engine::Ref<Engine::RectTransform> rect = object->AddComponent<Engine::RectTransform>();
  // Parented before the anchors and offsets are set, so the values that follow are applied with
  // the final parent in place.
  rect->SetParent(parent, false);
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(anchoredPosition);
  // With both anchors at one point this is the plain size; with anchors spread apart it is added
  // to the span between them, as the button label relies on.
  rect->SetSizeDelta(sizeDelta);
  return rect;
}

Engine::Ref<Engine::Text> AnimationPreview::CreateText(const Engine::Ref<Engine::Transform>& parent,
                                                       std::string name, Vector2 anchoredPosition,
                                                       Vector2 sizeDelta, float fontSize,
                                                       Engine::FontStyles style) {
  const Vector2 topLeft(0.0f, 1.0f);
  const Engine::Ref<Engine::RectTransform> rect =
      CreateRect(std::move(name), parent, topLeft, topLeft, anchoredPosition, sizeDelta, topLeft);
  const Engine::Ref<Engine::Text> text = rect->GetGameObject()->AddComponent<Engine::Text>();
  if (font_) text->SetFont(font_);
  text->SetFontSize(fontSize);
  text->SetFontStyle(style);
  text->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  text->SetAlignment(Engine::TextAlignmentOptions::TopLeft);
  // Long prefab or clip names stay on one line instead of wrapping into the row below.
  text->SetTextWrappingMode(Engine::TextWrappingModes::NoWrap);
  return text;
}

Engine::Ref<Engine::Button> AnimationPreview::CreateButton(
    const Engine::Ref<Engine::Transform>& parent, std::string name, std::string label,
    Vector2 anchoredPosition, Vector2 sizeDelta, std::function<void()> onClick) {
  const Vector2 topLeft(0.0f, 1.0f);
  const Engine::Ref<Engine::RectTransform> rect =
      CreateRect(std::move(name), parent, topLeft, topLeft, anchoredPosition, sizeDelta, topLeft);
  rect->GetGameObject()->AddComponent<Engine::Image>()->SetColor(
      Engine::Color(0.25f, 0.45f, 0.85f, 0.9f));
  const Engine::Ref<Engine::Button> button = rect->GetGameObject()->AddComponent<Engine::Button>();
  // An empty function is not registered; the auto replay button passes one and adds its listener
  // later.
  if (onClick) button->OnClick().AddListener(Engine::Delegate<>(std::move(onClick)));
  // The zero size is only a placeholder, replaced by the stretched layout below.
  const Engine::Ref<Engine::Text> text =
      CreateText(Engine::Ref<Engine::Transform>(rect.Get()), std::string(Texts::kButtonLabel),
                 Vector2(0, 0), Vector2(0, 0), 14, Engine::FontStyles::Bold);
  const Engine::Ref<Engine::RectTransform> textRect =
      text->GetTransform().As<Engine::RectTransform>();
  // Anchors at opposite corners with no extra size make the label fill its button whatever the
  // button's dimensions, 40 by 24 or 120 by 24.
  textRect->SetAnchorMin(Vector2(0, 0));
  textRect->SetAnchorMax(Vector2(1, 1));
  textRect->SetSizeDelta(Vector2(0, 0));
  textRect->SetAnchoredPosition(Vector2(0, 0));
  // Replaces the top left alignment that CreateText sets, so the caption sits in the middle of the
  // button.
  text->SetAlignment(Engine::TextAlignmentOptions::Center);
  text->SetText(std::move(label));
  return button;
}

}  // namespace Orlith::Tools
