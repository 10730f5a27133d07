// The platform's everyday names, for the code that shows things.
#pragma once

#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/scene/template.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Solitaire {

namespace UI = Platform::UI;

using GameCore::Locator;
using Platform::Callback;
using Platform::CallbackList;
using Platform::Color;
using Platform::Component;
using Platform::Handle;
using Platform::Object;
using Platform::Routine;
using Platform::Sprite;
using Platform::Template;

// The run's one object of a stored or configured class.
template <class T>
T& Record() {
    return Locator<GameCore::IDataSystem>::Instance()->Get<T>();
}

// The template of a component that comes with a builder, `static T& Build(Object&, ...)`.
template <class T, class... Args>
Template<T> TemplateOf(std::string name, Args... args) {
    return {std::move(name), [=](Object& root) -> T& { return T::Build(root, args...); }};
}

}  // namespace Solitaire
