// The FreeCell about page.
#pragma once

#include "table/about_content.h"

namespace Solitaire::FreeCell {

// Fills in the shared about page with FreeCell's texts and its picker's parent.
class FreeCellAboutContent final : public AboutContent {
public:
    static constexpr const char* kGameTitle = "FreeCell Solitaire";
    static constexpr const char* kMailTag = "QW";

    static FreeCellAboutContent& Build(Object& page);

    // Both texts are static constants, so the base can take them before this object's members
    // exist.
    explicit FreeCellAboutContent(UI::Text& textVersion) : AboutContent(kGameTitle, kMailTag, textVersion) {}

private:
    Object& PickerParent() const override;
};

}  // namespace Solitaire::FreeCell
