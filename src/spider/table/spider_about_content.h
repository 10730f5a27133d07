// The Spider about page.
#pragma once

#include "table/about_content.h"

namespace Solitaire::Spider {

// Supplies the shared about page with the Spider title and mail tag through the base constructor,
// and overrides only the parent object the base asks for.
class SpiderAboutContent final : public AboutContent {
public:
    static constexpr const char* kGameTitle = "Spider Solitaire";
    static constexpr const char* kMailTag = "QZ";

    static SpiderAboutContent& Build(Object& page);

    explicit SpiderAboutContent(UI::Text& textVersion) : AboutContent(kGameTitle, kMailTag, textVersion) {}

private:
    Object& PickerParent() const override;
};

}  // namespace Solitaire::Spider
