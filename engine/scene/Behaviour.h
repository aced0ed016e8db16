#pragma once
// Engine::Behaviour: the scripted component. Derived components override the messages below
// (empty here), start coroutines, schedule calls of their members by name, and observe
// their destruction through a cancellation token.
// Owned by: its GameObject. Thread: main thread only.
//
// ---- The messages, in the order they arrive ----
//  1. Awake()      once, when the component first exists on an object active in the
//                  hierarchy: inside AddComponent, inside Instantiate, when a scene has been
//                  built, or at the object's first activation. The component's own fields
//                  are set; siblings added after it, and objects built after it, may not
//                  exist yet. Runs even when the component is disabled.
//  2. OnEnable()   right after Awake (and at each later enabling or activation), when the
//                  component is enabled. Every component of an object gets Awake then
//                  OnEnable before the next component gets either; objects in hierarchy
//                  order, parents first.
//  3. Start()      once, before the component's first Update, in the Start phase of the
//                  first frame in which it is enabled. Everything that existed at the
//                  frame's start is awake; finding siblings and other objects is safe here.
//                  Components enabled during a frame's Update start on the next frame.
//  4. Update()     every frame, enabled and active only.
//  5. LateUpdate() every frame after all Updates, coroutines, tweens and animators.
//  6. OnDisable()  when disabled, deactivated (also through a parent) or destroyed, if
//                  OnEnable ran. Coroutines are stopped by deactivation and destruction only,
//                  not by disabling the component.
//  7. OnDestroy()  once, at destruction, after OnDisable, and only if Awake ran. The object
//                  is still alive here; its destroy-cancellation token is cancelled next.
// Other messages:
//  - OnApplicationQuit()              when the program quits, to behaviours on active objects,
//                                     before their OnDisable and OnDestroy.
//  - OnApplicationPause(bool)         when the program is paused or resumed.
//  - OnApplicationFocus(bool)         when the program gains or loses the focus.
//  - OnTransformParentChanged()       after this object's (or an ancestor's) parent changed.
//  - OnTransformChildrenChanged()     after this object's list of direct children changed.
//  - OnRectTransformDimensionsChange() after the object's rect changed size (UI layout).
//  - OnValidate()                     never sent by the player (an editor-time check in the
//                                     engine it stands in for); components may declare it.
//  - OnDidApplyAnimationProperties()  after an animator (or AnimationClip::SampleAnimation)
//                                     wrote fields of this object's components, once per
//                                     evaluation, after its events and transitions; the
//                                     written components have refreshed from their fields.
//  - OnGUI()                          sent by the immediate-mode GUI (engine/render) once
//                                     per GUI event: a layout event, the input events, then
//                                     repaint.
//  - OnMouseEnter(), OnMouseExit()    the mouse came over or left the object's 2D collider
//                                     (the nearest one under the mouse, through the main
//                                     camera), in the UI's pointer phase (engine/ui).
//  - OnMouseDown()                    the left button went down over the collider.
//  - OnMouseUp()                      the left button came up after a press on the collider,
//                                     wherever the mouse is then.
//  - OnMouseUpAsButton()              the same, when it came up over the collider it went
//                                     down on (after OnMouseUp).
// Messages other than 1-7 arrive only on behaviours whose Awake ran (pause, focus, transform,
// animation and mouse messages also only while the object is active in the hierarchy).
// A message that throws is logged (Debug::LogException with the component as context) and
// the engine carries on with the next component. Callbacks may destroy, add, activate or
// deactivate anything, their own object included; the engine's walks survive it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/runtime/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math/Vector2.h"

namespace Engine {

// The argument of a member called by name: none, an integer, a float, a text or an object
// (what animation events can carry), a flag or a 2D vector (what UI value events carry).
using InvokeArgument =
    std::variant<std::monostate, std::int32_t, float, std::string, Ref<Object>, bool, Vector2>;

class Behaviour : public Component {
  ENGINE_ABSTRACT_COMPONENT(Behaviour, Component)
  ENGINE_FIELDS(enabled_)

 public:
  ~Behaviour() override;

  // ---- State ----
  bool Enabled() const { return enabled_; }
  // Enabling an awake component on an active object runs OnEnable; disabling runs OnDisable.
  void SetEnabled(bool value);
  // Enabled, on an object active in the hierarchy, and OnEnable has run.
  bool IsActiveAndEnabled() const { return enableNotified_; }

  // ---- Coroutines ----
  // Starts a coroutine on this component and runs its first step before returning. On an
  // object inactive in the hierarchy nothing starts: an error is logged and the handle is
  // empty. A destroyed component throws NullReferenceError.
  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(const CoroutineHandle& coroutine);
  void StopAllCoroutines();

  // ---- Members by name ----
  // Calls the member named in this component's ENGINE_INVOKABLE list after delaySeconds of
  // scaled time (at the earliest in the next frame's coroutine phase). Invokes keep running
  // while the component is disabled or its object inactive; they end with CancelInvoke or
  // the component's destruction. ArgumentError for a member the type does not declare.
  void Invoke(std::string_view memberName, float delaySeconds);
  // Every pending invoke of this component, or those of one member.
  void CancelInvoke();
  void CancelInvoke(std::string_view memberName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view memberName) const;
  // Calls a declared member now (animation events, data-wired listeners). False when the
  // type declares no member of that name; ArgumentError when the argument does not fit.
  bool CallMember(std::string_view memberName, const InvokeArgument& argument = {});
  // Generated by ENGINE_INVOKABLE: calls the member when this type (or a base) declares it.
  virtual bool InvokeDeclaredMember(std::string_view memberName, const InvokeArgument& argument);
  virtual bool DeclaresMember(std::string_view memberName) const;

  // ---- Messages other engine areas send ----
  // OnDidApplyAnimationProperties, by the rules above (awake, object active in the
  // hierarchy, a throwing message logged); the animation code calls it.
  void SendDidApplyAnimationProperties();
  // One of the collider mouse messages, by the same rules; the UI's pointer phase calls it.
  enum class MouseMessage : std::int32_t { Enter, Exit, Down, Up, UpAsButton };
  void SendMouseMessage(MouseMessage message);

  // ---- Destruction ----
  // Cancelled when the component is destroyed (already cancelled when it is).
  CancellationToken DestroyCancellationToken();

 protected:
  Behaviour();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}
  virtual void OnRectTransformDimensionsChange() {}
  virtual void OnValidate() {}
  virtual void OnDidApplyAnimationProperties() {}
  virtual void OnGUI() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

 private:
  friend class ComponentLifecycle;
  friend class GameObject;
  friend class ObjectTree;
  friend class BehaviourUpdater;
  friend class CoroutineScheduler;
  friend class Player;

  bool enabled_ = true;
  bool awoken_ = false;
  bool enableNotified_ = false;
  bool started_ = false;
  bool destroyNotified_ = false;
  // Where the player's update lists hold this behaviour (-1: in none).
  std::int8_t updateList_ = -1;
  std::int32_t updateSlot_ = -1;
  std::vector<std::shared_ptr<detail::CoroutineState>> coroutines_;
  std::int32_t pendingInvokes_ = 0;
  std::unique_ptr<CancellationTokenSource> destroySource_;
};

namespace detail {

[[noreturn]] void ThrowInvokeArgument(std::string_view member, std::string_view expected);

// Calls a member function with the argument its signature takes.
template <class Self, class Arg>
void CallWithArgument(Self& self, void (Self::*member)(Arg), std::string_view name,
                      const InvokeArgument& argument) {
  using Plain = std::remove_cvref_t<Arg>;
  if constexpr (std::is_same_v<Plain, std::int32_t>) {
    if (auto* v = std::get_if<std::int32_t>(&argument)) return (self.*member)(*v);
    ThrowInvokeArgument(name, "an integer");
  } else if constexpr (std::is_same_v<Plain, float>) {
    if (auto* v = std::get_if<float>(&argument)) return (self.*member)(*v);
    if (auto* i = std::get_if<std::int32_t>(&argument))
      return (self.*member)(static_cast<float>(*i));
    ThrowInvokeArgument(name, "a number");
  } else if constexpr (std::is_same_v<Plain, std::string> ||
                       std::is_same_v<Plain, std::string_view>) {
    if (auto* v = std::get_if<std::string>(&argument)) return (self.*member)(*v);
    ThrowInvokeArgument(name, "a text");
  } else if constexpr (std::is_same_v<Plain, Ref<Object>>) {
    if (auto* v = std::get_if<Ref<Object>>(&argument)) return (self.*member)(*v);
    if (std::holds_alternative<std::monostate>(argument)) return (self.*member)(Ref<Object>());
    ThrowInvokeArgument(name, "an object");
  } else if constexpr (std::is_same_v<Plain, bool>) {
    if (auto* v = std::get_if<bool>(&argument)) return (self.*member)(*v);
    ThrowInvokeArgument(name, "a flag");
  } else if constexpr (std::is_same_v<Plain, Vector2>) {
    if (auto* v = std::get_if<Vector2>(&argument)) return (self.*member)(*v);
    ThrowInvokeArgument(name, "a 2D vector");
  } else {
    static_assert(sizeof(Arg) == 0,
                  "an invokable member takes nothing, int32_t, float, a text, Ref<Object>, "
                  "bool or Vector2");
  }
}
template <class Self>
void CallWithArgument(Self& self, void (Self::*member)(), std::string_view, const InvokeArgument&) {
  (self.*member)();  // an argument the member does not take is ignored
}

}  // namespace detail

}  // namespace Engine

// ENGINE_FOR_EACH(F, a, b, c) -> F(a) F(b) F(c), up to 32 arguments.
#define ENGINE_FE_1(F, x) F(x)
#define ENGINE_FE_2(F, x, ...) F(x) ENGINE_FE_1(F, __VA_ARGS__)
#define ENGINE_FE_3(F, x, ...) F(x) ENGINE_FE_2(F, __VA_ARGS__)
#define ENGINE_FE_4(F, x, ...) F(x) ENGINE_FE_3(F, __VA_ARGS__)
#define ENGINE_FE_5(F, x, ...) F(x) ENGINE_FE_4(F, __VA_ARGS__)
#define ENGINE_FE_6(F, x, ...) F(x) ENGINE_FE_5(F, __VA_ARGS__)
#define ENGINE_FE_7(F, x, ...) F(x) ENGINE_FE_6(F, __VA_ARGS__)
#define ENGINE_FE_8(F, x, ...) F(x) ENGINE_FE_7(F, __VA_ARGS__)
#define ENGINE_FE_9(F, x, ...) F(x) ENGINE_FE_8(F, __VA_ARGS__)
#define ENGINE_FE_10(F, x, ...) F(x) ENGINE_FE_9(F, __VA_ARGS__)
#define ENGINE_FE_11(F, x, ...) F(x) ENGINE_FE_10(F, __VA_ARGS__)
#define ENGINE_FE_12(F, x, ...) F(x) ENGINE_FE_11(F, __VA_ARGS__)
#define ENGINE_FE_13(F, x, ...) F(x) ENGINE_FE_12(F, __VA_ARGS__)
#define ENGINE_FE_14(F, x, ...) F(x) ENGINE_FE_13(F, __VA_ARGS__)
#define ENGINE_FE_15(F, x, ...) F(x) ENGINE_FE_14(F, __VA_ARGS__)
#define ENGINE_FE_16(F, x, ...) F(x) ENGINE_FE_15(F, __VA_ARGS__)
#define ENGINE_FE_17(F, x, ...) F(x) ENGINE_FE_16(F, __VA_ARGS__)
#define ENGINE_FE_18(F, x, ...) F(x) ENGINE_FE_17(F, __VA_ARGS__)
#define ENGINE_FE_19(F, x, ...) F(x) ENGINE_FE_18(F, __VA_ARGS__)
#define ENGINE_FE_20(F, x, ...) F(x) ENGINE_FE_19(F, __VA_ARGS__)
#define ENGINE_FE_21(F, x, ...) F(x) ENGINE_FE_20(F, __VA_ARGS__)
#define ENGINE_FE_22(F, x, ...) F(x) ENGINE_FE_21(F, __VA_ARGS__)
#define ENGINE_FE_23(F, x, ...) F(x) ENGINE_FE_22(F, __VA_ARGS__)
#define ENGINE_FE_24(F, x, ...) F(x) ENGINE_FE_23(F, __VA_ARGS__)
#define ENGINE_FE_25(F, x, ...) F(x) ENGINE_FE_24(F, __VA_ARGS__)
#define ENGINE_FE_26(F, x, ...) F(x) ENGINE_FE_25(F, __VA_ARGS__)
#define ENGINE_FE_27(F, x, ...) F(x) ENGINE_FE_26(F, __VA_ARGS__)
#define ENGINE_FE_28(F, x, ...) F(x) ENGINE_FE_27(F, __VA_ARGS__)
#define ENGINE_FE_29(F, x, ...) F(x) ENGINE_FE_28(F, __VA_ARGS__)
#define ENGINE_FE_30(F, x, ...) F(x) ENGINE_FE_29(F, __VA_ARGS__)
#define ENGINE_FE_31(F, x, ...) F(x) ENGINE_FE_30(F, __VA_ARGS__)
#define ENGINE_FE_32(F, x, ...) F(x) ENGINE_FE_31(F, __VA_ARGS__)
#define ENGINE_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, \
                       _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32,  \
                       NAME, ...)                                                                  \
  NAME
#define ENGINE_FOR_EACH(F, ...)                                                                    \
  ENGINE_FE_PICK(__VA_ARGS__, ENGINE_FE_32, ENGINE_FE_31, ENGINE_FE_30, ENGINE_FE_29,              \
                 ENGINE_FE_28, ENGINE_FE_27, ENGINE_FE_26, ENGINE_FE_25, ENGINE_FE_24,             \
                 ENGINE_FE_23, ENGINE_FE_22, ENGINE_FE_21, ENGINE_FE_20, ENGINE_FE_19,             \
                 ENGINE_FE_18, ENGINE_FE_17, ENGINE_FE_16, ENGINE_FE_15, ENGINE_FE_14,             \
                 ENGINE_FE_13, ENGINE_FE_12, ENGINE_FE_11, ENGINE_FE_10, ENGINE_FE_9, ENGINE_FE_8, \
                 ENGINE_FE_7, ENGINE_FE_6, ENGINE_FE_5, ENGINE_FE_4, ENGINE_FE_3, ENGINE_FE_2,     \
                 ENGINE_FE_1)                                                                      \
  (F, __VA_ARGS__)

#define ENGINE_INVOKABLE_CASE(member)                                                              \
  if (memberName == #member) {                                                                     \
    ::Engine::detail::CallWithArgument<EngineSelf>(*this, &EngineSelf::member, #member, argument); \
    return true;                                                                                   \
  }
#define ENGINE_INVOKABLE_NAME(member) \
  if (memberName == #member) return true;

// The members of a behaviour that can be called by name (Invoke, animation events, listeners
// wired in data). Each takes nothing, or one int32_t, float, std::string(_view), Ref<Object>,
// bool or Vector2; overloaded names cannot be listed. Needs ENGINE_COMPONENT earlier in the
// same class.
#define ENGINE_INVOKABLE(...)                                                                      \
 public:                                                                                           \
  bool InvokeDeclaredMember(std::string_view memberName, const ::Engine::InvokeArgument& argument) \
      override {                                                                                   \
    ENGINE_FOR_EACH(ENGINE_INVOKABLE_CASE, __VA_ARGS__)                                            \
    return EngineBase::InvokeDeclaredMember(memberName, argument);                                 \
  }                                                                                                \
  bool DeclaresMember(std::string_view memberName) const override {                                \
    ENGINE_FOR_EACH(ENGINE_INVOKABLE_NAME, __VA_ARGS__)                                            \
    return EngineBase::DeclaresMember(memberName);                                                 \
  }                                                                                                \
                                                                                                   \
 public:
