#pragma once
// The six link popups: a pop-in window (PopupNames::kWindow) and one action button that
// points the player elsewhere, to a web page, a screen or a content scene. The window's own
// close button closes the whole popup. LinkPopup also follows the build's link switch: with
// links off its button hides, its caption reads the no-link text and the shift target moves
// 60 units down, all restored from what Awake saved when links are on again.
// Owned by: their GameObjects (made by the popup registry). Thread: main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/scene/Math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarv::UI {

// Whether external links and link buttons are enabled in this build (true); tests switch it.
class BuildConfig {
 public:
  BuildConfig() = delete;
  static bool LinksEnabled();
  static void SetLinksEnabled(bool value);
};

class LinkPopupBase : public Engine::Behaviour {
  ENGINE_ABSTRACT_COMPONENT(LinkPopupBase, Engine::Behaviour)

 public:
  virtual void Show();
  void Close();

  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<Engine::Button>& ActionButton() const { return actionButton_; }

 protected:
  LinkPopupBase() = default;
  void Awake() override;
  void Start() override;
  virtual std::string_view ButtonPath() const = 0;
  virtual void OnAction() = 0;

  Engine::Ref<Engine::Button> actionButton_;
  Engine::Ref<PopupWindow> window_;
};

class ExternalLinkPopup final : public LinkPopupBase {
  ENGINE_COMPONENT(ExternalLinkPopup, LinkPopupBase)

 protected:
  std::string_view ButtonPath() const override;
  void OnAction() override;
};

class ScreenLinkPopup final : public LinkPopupBase {
  ENGINE_COMPONENT(ScreenLinkPopup, LinkPopupBase)

 public:
  // What the action opens: focuses the target screen or opens its scene. The screen
  // shortcuts of the action panels take this over when they land.
  static std::function<void()>& FocusOrOpen();

 protected:
  std::string_view ButtonPath() const override;
  void OnAction() override;
};

class ContentLinkPopupA final : public LinkPopupBase {
  ENGINE_COMPONENT(ContentLinkPopupA, LinkPopupBase)

 protected:
  std::string_view ButtonPath() const override;
  void OnAction() override;
};

class ContentLinkPopupB final : public LinkPopupBase {
  ENGINE_COMPONENT(ContentLinkPopupB, LinkPopupBase)

 protected:
  std::string_view ButtonPath() const override;
  void OnAction() override;
};

// A distinct prefab type with ContentLinkPopupB's behaviour.
class ContentLinkPopupC final : public LinkPopupBase {
  ENGINE_COMPONENT(ContentLinkPopupC, LinkPopupBase)

 protected:
  std::string_view ButtonPath() const override;
  void OnAction() override;
};

class LinkPopup final : public LinkPopupBase {
  ENGINE_COMPONENT(LinkPopup, LinkPopupBase)

 public:
  void Show() override;
  void ApplyLinkState();
  void OpenLink();

  const Engine::Ref<Engine::Text>& Caption() const { return caption_; }
  const Engine::Ref<Engine::RectTransform>& ShiftedRect() const { return shiftedRect_; }

 protected:
  void Awake() override;
  std::string_view ButtonPath() const override;
  void OnAction() override { OpenLink(); }

 private:
  Engine::Ref<Engine::Text> FindCaption();

  Engine::Ref<Engine::Text> caption_;
  std::optional<std::string> savedCaption_;
  Engine::Ref<Engine::RectTransform> shiftedRect_;
  Engine::Vector2 savedPosition_;
};

}  // namespace Tarv::UI
