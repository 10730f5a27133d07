// One element's layout at one resolution: a record for each of its marked aspects.
#pragma once

#include <optional>

#include "shell/layout/universal_components.h"

namespace GameCore::UniversalUI {

// Both throw when the element lacks the component that the record is about.
struct IUniData {
    virtual ~IUniData() = default;
    // Writes the record into the live component. It is const because one record is applied again
    // and again as the screen changes.
    virtual void Apply(const UniElement& element) const = 0;
    // Overwrites the record with the component's present values.
    virtual void Copy(const UniElement& element) = 0;
};

// The zeros only hold the place until Copy has run: applied as they are, they would scale the
// object down to nothing.
struct UniRectTransformData final : IUniData {
    void Apply(const UniElement& element) const override;
    void Copy(const UniElement& element) override;

    glm::vec2 anchorMin{0}, anchorMax{0}, anchoredPosition{0}, sizeDelta{0}, pivot{0};
    float rotation = 0;
    glm::vec3 localScale{0};
};

// A size of -1 is left unset.
struct UniLayoutElementData final : IUniData {
    void Apply(const UniElement& element) const override;
    void Copy(const UniElement& element) override;

    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
    int layoutPriority = 1;
};

// The direction is recorded along with the spacing and flags, so one group can be a row at one
// resolution and a column at another.
struct UniLayoutGroupData final : IUniData {
    void Apply(const UniElement& element) const override;
    void Copy(const UniElement& element) override;

    UniLayoutGroupType type{};
    Platform::UI::Padding padding;
    Platform::UI::Alignment childAlignment{};
    float spacing = 0;
    bool childForceExpandWidth = false, childForceExpandHeight = false;
    bool childControlWidth = false, childControlHeight = false;
    bool childScaleWidth = false, childScaleHeight = false;
};

// Its Apply logs a failure instead of throwing.
struct UniContentSizeFitterData final : IUniData {
    void Apply(const UniElement& element) const override;
    void Copy(const UniElement& element) override;

    Platform::UI::FitMode horizontalFit{};
    Platform::UI::FitMode verticalFit{};
};

// Holds the edge but not the thickness, so that Apply measures the insets of the screen in use and
// not those of the recording.
struct UniSafeAreaData final : IUniData {
    void Apply(const UniElement& element) const override;
    void Copy(const UniElement& element) override;

    SafeAreaPosition position{};
};

// Used in two steps: construction picks the records, Copy fills them, and from then on Apply can
// run any number of times. Both calls reach the components through element, so it has to stay
// alive as long as the value is in use.
class UniElementValue {
public:
    explicit UniElementValue(UniElement& element);

    void Apply() const;
    void Copy();

    Platform::Handle<UniElement> element;
    // Each of these exists only if its cache flag was set at construction. An empty one leaves
    // that aspect of the live element untouched.
    std::optional<UniRectTransformData> rectTransform;
    std::optional<UniLayoutElementData> layoutElement;
    std::optional<UniLayoutGroupData> layoutGroup;
    std::optional<UniContentSizeFitterData> contentSizeFitter;
    std::optional<UniSafeAreaData> safeArea;
};

}  // namespace GameCore::UniversalUI
