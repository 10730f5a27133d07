// The building blocks of the screens, in the game's look. Each call adds one to the end of its parent. Use them inside
// a scene's or a template's builder.
#pragma once

#include "cardgame/ui/controls.h"
#include "cardgame/ui/look.h"
#include "platform/ui/scroll_view.h"

namespace Solitaire::Widgets {

struct Flow {
    float spacing = 0;
    UI::Padding padding;
    UI::Alignment alignment = UI::Alignment::MiddleLeft;
};

// Make an object lay out its children. A column's are as wide as the column.
UI::LinearLayoutGroup& AsRow(Object& object, const Flow& flow = {});
UI::LinearLayoutGroup& AsColumn(Object& object, const Flow& flow = {});

Object& Box(Object& parent, std::string name);
Object& Row(Object& parent, std::string name, const Flow& flow = {});
Object& Column(Object& parent, std::string name, const Flow& flow = {});
Object& Grid(Object& object, float minCellWidth, const Flow& flow);
UI::ScrollView& Scroller(Object& parent, std::string name);

UI::RectTransform& RectOf(const Object& object);

// The object's wishes for the group that it is in.
UI::LayoutElement& Wishes(Object& object);

// A box that fills its parent whatever group that has.
Object& Overlay(Object& parent, std::string name);

UI::Text& Label(Object& parent, std::string name, std::string text, const UI::TextStyle& style);
UI::Image& Picture(Object& parent, const std::string& sprite, glm::vec2 size, Color tint = Platform::kWhite);
UI::Image& Rule(Object& parent);

// Fills the object with a rounded panel.
UI::Image& Paint(Object& object, Color color, const std::string& sprite = "ui/panel");

// A panel that floats on a shadow, under whatever is added to the object afterwards.
UI::Image& Raise(Object& object, Color color, const std::string& sprite = "ui/panel");

// A button's name is its object's, and the one under which it reports and sounds its presses.
enum class Emphasis { Main, Plain, Quiet };

struct CaptionedButton {
    UI::Button& button;
    UI::Text& caption;
};

// An icon that points onwards, as to the next page, follows its caption.
enum class IconSide { Before, After };

CaptionedButton TextButton(Object& parent, std::string name, std::string caption, Emphasis emphasis,
                           const std::string& icon = "", IconSide side = IconSide::Before);
UI::Button& IconButton(Object& parent, std::string name, const std::string& icon);
CaptionedButton BarButton(Object& parent, std::string name, std::string caption, const std::string& icon);

// Makes a button of an object that has content of its own.
UI::Button& AsButton(Object& object);

// The rows of a settings page, each named after its caption.
ToggleButton& Switch(Object& parent, const std::string& caption, std::string note = "");
RadioButtons& Choice(Object& parent, const std::string& caption, const std::vector<std::string>& options);
UI::Slider& PercentSlider(Object& parent, const std::string& caption);

}  // namespace Solitaire::Widgets
