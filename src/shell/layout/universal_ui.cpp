/*
 * Records how elements are laid out at each design resolution and applies the set that suits the
 * screen. Record fills the sets; OnChanged asks the preset for the best match, finds its set by
 * name and applies it. That happens on enabling, after a recording while enabled, and when
 * DeviceScreen reports a change.
 */
#include "shell/layout/universal_ui.h"

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace GameCore::UniversalUI {

UniversalUI& UniversalUI::AddCanvas(Platform::Object& object, int sortingOrder) {
    Platform::UI::Canvas::AddTo(object, Screen::Size(), sortingOrder);
    auto& universal = object.Add<UniversalUI>(ResolutionPreset::Load());
    // Recording no elements still creates an empty set for each resolution, so OnChanged can find
    // one and set the canvas's reference size before anything else is recorded.
    universal.Record({}, [](const ResolutionInfo&) {});
    return universal;
}

void UniversalUI::Record(const std::vector<UniElement*>& elements, const Arrangement& arrange) {
    if (!_preset) throw std::logic_error("There are no resolutions to record");

    for (const ResolutionInfo& resolution : _preset->resolutionInfos) {
        // An existing set is extended, so several recordings add up. The pointer is looked up anew
        // in each round because adding a set may move the others.
        UniElementValueSet* set = SetFor(resolution.name);
        if (!set) set = &_elementValueSets.emplace_back(resolution);

        arrange(resolution);
        for (UniElement* element : elements) set->elementValues.emplace_back(*element).Copy();
        set->lastSave = std::to_string(Clock::UnixSeconds());
    }
    // The elements are still in the shape of the last resolution arranged, so the one that fits
    // the screen is put back. While disabled, this waits for OnEnable.
    if (IsEnabled()) OnChanged(DeviceScreen::Orientation);
}

void UniversalUI::OnChanged(Orientation) {
    const ResolutionInfo* best = _preset ? _preset->BestMatchResolution() : nullptr;
    if (!best) return;

    const UniElementValueSet* set = SetFor(best->name);
    if (!set) return Log::Warning("Could not find element value set with resolution [{}]", best->name);

    if (_canvasScaler) _canvasScaler->referenceResolution = best->designCanvasSize;
    for (const UniElementValue& value : set->elementValues) value.Apply();
}

void UniversalUI::OnEnable() {
    // The scaler must be found before the OnChanged call below, which sets its reference
    // resolution.
    _canvasScaler = Owner().Find<Platform::UI::CanvasScaler>();
    DeviceScreen::OnChanged.Add({this, &UniversalUI::OnChanged});
    OnChanged(DeviceScreen::Orientation);
}

void UniversalUI::OnDisable() {
    DeviceScreen::OnChanged.Remove({this, &UniversalUI::OnChanged});
}

UniElementValueSet* UniversalUI::SetFor(const std::string& resolutionName) {
    const auto set = std::ranges::find(_elementValueSets, resolutionName,
                                       [](const auto& each) -> const std::string& { return each.resolutionInfo.name; });
    return set == _elementValueSets.end() ? nullptr : &*set;
}

}  // namespace GameCore::UniversalUI
