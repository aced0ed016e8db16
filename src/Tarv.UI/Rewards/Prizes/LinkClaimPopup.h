#pragma once
// The link claim popup: two cells, each a one-time claim beside a button that opens the fixed
// web address. Claims are open to status A accounts only; without it each cell shows its link
// button. One GET tells which claims the account has made. The first claim posts the balance
// key under the overlay and, once the backend accepted it, marks the cell claimed and plays the
// effect; the balance is credited by 10 when the effect completes (a refused claim shows and
// credits nothing). The second claim asks in a notice popup, posts, and adds one fixed item.
// Owned by: its GameObject (made by the popup registry). Thread: main thread.

#include <functional>
#include <string>

#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace Tarv::UI {

// The claim effect: raises Completed once, a fixed time of unscaled time after it is enabled
// (the effect's picture plays meanwhile).
class ClaimEffect : public Engine::Behaviour {
  ENGINE_COMPONENT(ClaimEffect, Engine::Behaviour)
  ENGINE_FIELDS(seconds_)

 public:
  ClaimEffect() = default;
  Engine::Event<>& Completed() { return completed_; }
  float Seconds() const { return seconds_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float seconds_ = 1.0f;
  Engine::Event<> completed_;
  std::int64_t run_ = 0;
};

class LinkClaimCell : public Engine::Behaviour {
  ENGINE_COMPONENT(LinkClaimCell, Engine::Behaviour)
  ENGINE_FIELDS(claimButton_, linkButton_, markA_, markB_)

 public:
  LinkClaimCell() = default;

  void Setup(bool claimed, bool allowed, std::string key);
  void MarkClaimed();
  void ResetView();

  std::function<void()> claimAction;
  std::function<void()> linkAction;
  const std::string& Key() const { return key_; }
  const Engine::Ref<Engine::Button>& ClaimButton() const { return claimButton_; }
  const Engine::Ref<Engine::Button>& LinkButton() const { return linkButton_; }
  const Engine::Ref<Engine::GameObject>& MarkA() const { return markA_; }
  const Engine::Ref<Engine::GameObject>& MarkB() const { return markB_; }

 protected:
  void Start() override;

 private:
  // The mark of the cell's key: A for the balance key and the further mark-A key, else B.
  Engine::Ref<Engine::GameObject> KeyMark() const;

  Engine::Ref<Engine::Button> claimButton_;
  Engine::Ref<Engine::Button> linkButton_;
  Engine::Ref<Engine::GameObject> markA_;
  Engine::Ref<Engine::GameObject> markB_;
  std::string key_;
};

class LinkClaimPopup : public Engine::Behaviour {
  ENGINE_COMPONENT(LinkClaimPopup, Engine::Behaviour)
  ENGINE_FIELDS(window_, firstCell_, secondCell_, effect_)
  ENGINE_INVOKABLE(Show, Close, HideEffect)

 public:
  LinkClaimPopup() = default;

  void Show();
  void Close();
  void HideEffect();
  void ClaimFirst();
  void ClaimSecond();
  void ConfirmSecond();
  void OnEffectDone();

  std::function<void()> closed;
  const Engine::Ref<PopupWindow>& Window() const { return window_; }
  const Engine::Ref<LinkClaimCell>& FirstCell() const { return firstCell_; }
  const Engine::Ref<LinkClaimCell>& SecondCell() const { return secondCell_; }
  const Engine::Ref<Engine::GameObject>& Effect() const { return effect_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  static void OpenLink();

  Engine::Ref<PopupWindow> window_;
  Engine::Ref<LinkClaimCell> firstCell_;
  Engine::Ref<LinkClaimCell> secondCell_;
  Engine::Ref<Engine::GameObject> effect_;
  Engine::Event<>::Token effectToken_;
};

}  // namespace Tarv::UI
