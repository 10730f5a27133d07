/*
 * Moves layout values between live interface components and their records, in either direction. A
 * UniElementValue creates records according to its element's cache flags, and its Apply and Copy
 * visit the ones that exist. Each record finds its component on the element's owner and, for most
 * aspects, runs a Pair function that names every field once and leaves the direction to kApply or
 * kCopy. A new field therefore needs only one line there to be both saved and restored.
 */
#include "shell/layout/uni_element_value.h"

#include "framework/type_name.h"
#include "platform/core/log.h"

namespace GameCore::UniversalUI {
namespace {

namespace UI = Platform::UI;

// Returns a reference, so callers need no null check; the exception names both the object and the
// component it lacks.
template <class T>
T& PartOf(const UniElement& element) {
    if (T* part = element.Owner().Find<T>()) return *part;
    throw std::logic_error(element.Owner().name + " has no " + SimpleName(typeid(T)));
}

// A record names its pairs of values once, and one of these says which way they go.
constexpr auto kApply = [](const auto& recorded, auto& live) { live = recorded; };
// The recorded value comes first in both directions, so the pair functions never swap their
// arguments.
constexpr auto kCopy = [](auto& recorded, const auto& live) { recorded = live; };

// data is const when called from Apply and mutable when called from Copy; the deduced type lets
// one function serve both.
void PairRect(auto& data, const UniElement& element, auto pass) {
    auto& rect = PartOf<UI::RectTransform>(element);
    pass(data.anchorMin, rect.anchorMin);
    pass(data.anchorMax, rect.anchorMax);
    pass(data.anchoredPosition, rect.anchoredPosition);
    pass(data.sizeDelta, rect.sizeDelta);
    pass(data.pivot, rect.pivot);
    // Rotation and scale belong to the object itself, not to its RectTransform.
    pass(data.rotation, rect.Owner().localRotation);
    pass(data.localScale, rect.Owner().localScale);
}

void PairWishes(auto& data, const UniElement& element, auto pass) {
    auto& wishes = PartOf<UI::LayoutElement>(element);
    pass(data.ignoreLayout, wishes.ignoreLayout);
    pass(data.minWidth, wishes.width.min);
    pass(data.minHeight, wishes.height.min);
    pass(data.preferredWidth, wishes.width.preferred);
    pass(data.preferredHeight, wishes.height.preferred);
    pass(data.flexibleWidth, wishes.width.flexible);
    pass(data.flexibleHeight, wishes.height.flexible);
    pass(data.layoutPriority, wishes.layoutPriority);
}

void PairGroup(auto& data, UniversalLayoutGroup& group, auto pass) {
    pass(data.padding, group.padding);
    pass(data.childAlignment, group.childAlignment);
    pass(data.spacing, group.spacing);
    pass(data.childForceExpandWidth, group.childForceExpand.x);
    pass(data.childForceExpandHeight, group.childForceExpand.y);
    pass(data.childControlWidth, group.childControl.x);
    pass(data.childControlHeight, group.childControl.y);
    pass(data.childScaleWidth, group.childScale.x);
    pass(data.childScaleHeight, group.childScale.y);
}

void PairFitter(auto& data, const UniElement& element, auto pass) {
    auto& fitter = PartOf<UI::ContentSizeFitter>(element);
    pass(data.horizontalFit, fitter.horizontalFit);
    pass(data.verticalFit, fitter.verticalFit);
}

// Absent records are skipped. The order matters for Apply: the safe area's SetPosition writes
// preferred sizes into a LayoutElement, and if that is the one restored just before, the present
// insets must win over the recorded sizes.
void ForEachRecord(auto& value, auto visit) {
    if (value.rectTransform) visit(*value.rectTransform);
    if (value.layoutElement) visit(*value.layoutElement);
    if (value.layoutGroup) visit(*value.layoutGroup);
    if (value.contentSizeFitter) visit(*value.contentSizeFitter);
    if (value.safeArea) visit(*value.safeArea);
}

}  // namespace

void UniRectTransformData::Apply(const UniElement& element) const {
    PairRect(*this, element, kApply);
}

void UniRectTransformData::Copy(const UniElement& element) {
    PairRect(*this, element, kCopy);
}

void UniLayoutElementData::Apply(const UniElement& element) const {
    PairWishes(*this, element, kApply);
}

void UniLayoutElementData::Copy(const UniElement& element) {
    PairWishes(*this, element, kCopy);
}

void UniLayoutGroupData::Apply(const UniElement& element) const {
    auto& group = PartOf<UniversalLayoutGroup>(element);
    group.SetType(type);
    PairGroup(*this, group, kApply);
}

void UniLayoutGroupData::Copy(const UniElement& element) {
    auto& group = PartOf<UniversalLayoutGroup>(element);
    type = group.Type();
    PairGroup(*this, group, kCopy);
}

void UniContentSizeFitterData::Apply(const UniElement& element) const {
    // The guard keeps a missing ContentSizeFitter from stopping the records and elements that come
    // after this one. Copy has no such guard, so the same gap ends a recording with an exception.
    Log::Guard([&] { PairFitter(*this, element, kApply); });
}

void UniContentSizeFitterData::Copy(const UniElement& element) {
    PairFitter(*this, element, kCopy);
}

void UniSafeAreaData::Apply(const UniElement& element) const {
    // Going through SetPosition also recomputes the spacer's size, which setting the edge alone
    // would not do.
    PartOf<UniversalSafeArea>(element).SetPosition(position);
}

void UniSafeAreaData::Copy(const UniElement& element) {
    position = PartOf<UniversalSafeArea>(element).Position();
}

// The flags are read only here, so changing them later neither adds nor removes a record. The new
// records hold just their defaults until Copy fills them.
UniElementValue::UniElementValue(UniElement& element) : element(&element) {
    if (element.cacheRectTransform) rectTransform.emplace();
    if (element.cacheLayoutElement) layoutElement.emplace();
    if (element.cacheLayoutGroup) layoutGroup.emplace();
    if (element.cacheContentSizeFitter) contentSizeFitter.emplace();
    if (element.cacheSafeArea) safeArea.emplace();
}

void UniElementValue::Apply() const {
    ForEachRecord(*this, [&](const IUniData& record) { record.Apply(*element); });
}

void UniElementValue::Copy() {
    ForEachRecord(*this, [&](IUniData& record) { record.Copy(*element); });
}

}  // namespace GameCore::UniversalUI
