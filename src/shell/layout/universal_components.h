// The components that make an interface object part of the recorded layouts.
#pragma once

#include "platform/ui/layout.h"

namespace GameCore::UniversalUI {

// Marks an object, and says which of its aspects differ from one resolution to the next.
struct UniElement final : Platform::Component {
    bool cacheRectTransform = false;
    bool cacheLayoutElement = false;
    bool cacheLayoutGroup = false;
    bool cacheContentSizeFitter = false;
    bool cacheSafeArea = false;
};

enum class UniLayoutGroupType { Horizontal = 0, Vertical = 1 };

// A row on some screens and a column on others.
class UniversalLayoutGroup final : public Platform::UI::LinearLayoutGroup {
public:
    explicit UniversalLayoutGroup(UniLayoutGroupType type) : LinearLayoutGroup({}) { SetType(type); }

    UniLayoutGroupType Type() const { return static_cast<UniLayoutGroupType>(direction); }
    void SetType(UniLayoutGroupType type) { direction = static_cast<Platform::UI::Axis>(type); }
};

enum class SafeAreaPosition { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// A spacer as thick as the band that a notch or rounded corners take from one edge of the screen.
class UniversalSafeArea final : public Platform::Component {
public:
    UniversalSafeArea(SafeAreaPosition position, Platform::UI::LayoutElement& layoutElement)
        : position(position), _layoutElement(&layoutElement) {}

    SafeAreaPosition Position() const { return position; }
    void SetPosition(SafeAreaPosition newPosition);

private:
    void OnCreate() override { SetPosition(position); }

    SafeAreaPosition position;
    Platform::Handle<Platform::UI::LayoutElement> _layoutElement;
};

}  // namespace GameCore::UniversalUI
