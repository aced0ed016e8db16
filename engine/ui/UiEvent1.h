#pragma once
// Engine::UiEvent1<T>: a UI event with one argument: a clicked link's text, a toggle's
// flag, a slider's value, a scroll rect's position. Listeners wired in data get the argument
// when their member takes one of that type (an int32_t argument also reaches a float member);
// members that take none ignore it. See UiEventBase.h for the listener model.
// Owned by: the component that declares it as a field. Thread: main thread only.

#include <type_traits>

#include "engine/ui/UiEventBase.h"

namespace Engine {

template <class T>
class UiEvent1 : public UiEventBase<T> {
  static_assert(std::is_constructible_v<InvokeArgument, const T&>,
                "a UI event argument is an int32_t, a float, a text, a Ref<Object>, a bool or "
                "a Vector2");
};

}  // namespace Engine
