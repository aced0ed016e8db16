#pragma once
// Engine::UiEvent: a UI event without an argument (a button's click). Listeners wired in data
// call their member without an argument. See UiEventBase.h for the listener model.
// Owned by: the component that declares it as a field. Thread: main thread only.

#include "engine/ui/UiEventBase.h"

namespace Engine {

class UiEvent : public UiEventBase<> {};

}  // namespace Engine
