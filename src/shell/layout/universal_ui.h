// Fits a canvas to the screen's shape by switching between layouts that were recorded for a few design resolutions.
#pragma once

#include <functional>

#include "cardgame/ui/device_screen.h"
#include "platform/ui/canvas.h"
#include "shell/layout/resolution_preset.h"
#include "shell/layout/uni_element_value.h"

namespace GameCore::UniversalUI {

struct UniElementValueSet {
    explicit UniElementValueSet(ResolutionInfo resolutionInfo) : resolutionInfo(std::move(resolutionInfo)) {}

    ResolutionInfo resolutionInfo;
    std::vector<UniElementValue> elementValues;
    std::string lastSave;  // when Record last added to it, in Unix seconds; for whoever reads a recording
};

class UniversalUI final : public Platform::Component {
public:
    // Puts the marked elements into their shape for one resolution.
    using Arrangement = std::function<void(const ResolutionInfo&)>;

    // For builders: makes the object a canvas that follows the game's preset.
    static UniversalUI& AddCanvas(Platform::Object& object, int sortingOrder = 0);

    explicit UniversalUI(std::shared_ptr<const ResolutionPreset> preset) : _preset(std::move(preset)) {}

    const ResolutionPreset* Preset() const { return _preset.get(); }
    const std::vector<UniElementValueSet>& ElementValueSets() const { return _elementValueSets; }

    // For builders: for each of the preset's resolutions, arranges these elements and adds what comes out to its set.
    void Record(const std::vector<UniElement*>& elements, const Arrangement& arrange);

    void OnChanged(Orientation);

private:
    void OnEnable() override;
    void OnDisable() override;

    UniElementValueSet* SetFor(const std::string& resolutionName);

    std::shared_ptr<const ResolutionPreset> _preset;
    std::vector<UniElementValueSet> _elementValueSets;
    Platform::Handle<Platform::UI::CanvasScaler> _canvasScaler;
};

}  // namespace GameCore::UniversalUI
