// The theme sheet: a tab for each list of themes, an item for each theme.
#pragma once

#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/base_bottom_dialog.h"

namespace Solitaire {

class ThemeDialog final : public BaseBottomDialog {
public:
    static ThemeDialog& Build(Object& root);
};

// A sample face.
class CardRendererUI final : public Component {
public:
    static CardRendererUI& Build(Object& parent, float height);

    void UpdateSprites(const CardSprites& sprites);

private:
    // The four parts of a face, filled by Build; a sample has no back.
    Handle<UI::Image> _sprFront, _sprRank, _sprSmallSuit, _sprBigSuit;
};

// What a page needs of an item: a theme, a button and a mark. The item's Build fills the handles,
// and ThemeContent::OnCreate then calls SetTheme, before which Theme() throws.
template <class ThemeType>
class ThemeItem : public Component {
public:
    const ThemeType& Theme() const {
        if (!_theme) throw std::logic_error("The item has no theme");
        return *_theme;
    }

    void SetTheme(const ThemeType& theme) {
        // Only the address is kept, so the theme must outlive the item and stay where it is; here
        // it lies in a list of the ThemeManager. It is stored before ShowTheme, which reads it
        // through Theme().
        _theme = &theme;
        ShowTheme();
    }

    Handle<UI::Button> button;
    Handle<UI::Image> imgSelect;

private:
    virtual void ShowTheme() = 0;

    const ThemeType* _theme = nullptr;
};

template <class ThemeType>
class SpriteThemeUI final : public ThemeItem<ThemeType> {
public:
    static SpriteThemeUI& Build(Object& root);

private:
    // The base depends on the template parameter, so Theme() is found only through this->.
    void ShowTheme() override { _imgTheme->sprite = this->Theme().Sprite(); }

    Handle<UI::Image> _imgTheme;
};

using BackgroundThemeUI = SpriteThemeUI<BackgroundTheme>;
using CardBackThemeUI = SpriteThemeUI<CardBackTheme>;

class CardFrontSetUI final : public ThemeItem<CardFrontTheme> {
public:
    static CardFrontSetUI& Build(Object& root);

private:
    void ShowTheme() override;

    Handle<CardRendererUI> _cardJ, _cardQ, _cardK, _cardA;
    Handle<UI::Text> _textTitle;
};

// A tab's page, over three methods of the manager: the list, the current theme, and the setter.
template <class Item, auto kThemes, auto kCurrent, auto kSet>
class ThemeContent final : public Component {
public:
    ThemeContent(Template<Item> itemTemplate, Object& content)
        : _itemTemplate(std::move(itemTemplate)), _contentTransform(&content) {}

    // Moves the mark to one item and takes it from the others. With hasChanged false it only
    // paints, so showing the current theme at the start neither sets it again nor fires a signal.
    void OnThemeSelected(const Item& selected, bool hasChanged) {
        for (const Handle<Item>& item : _items) {
            item->imgSelect->Owner().SetActive(&*item == &selected);
            // The chosen item takes no clicks, so tapping it again does not fire the signal a
            // second time.
            item->button->interactable = &*item != &selected;
        }
        if (hasChanged) std::invoke(kSet, *Locator<ThemeManager>::Instance(), selected.Theme().Id(), true);
    }

private:
    // Makes an item for each theme, in the manager's order. A current theme must have been set by
    // then, because kCurrent throws without one.
    void OnCreate() override {
        const ThemeManager& manager = *Locator<ThemeManager>::Instance();
        for (const auto& theme : std::invoke(kThemes, manager)) {
            Item& item = _itemTemplate.Instantiate(&*_contentTransform);
            item.Owner().name = theme.Id();
            item.SetTheme(theme);
            // The click refers to the item itself, not to its theme or index, and OnThemeSelected
            // compares items by address.
            item.button->onClick.Add({this, [this, &item] { OnThemeSelected(item, true); }});
            _items.emplace_back(&item);
        }
        // A second pass, because OnThemeSelected walks _items: run during the first, it would miss
        // the items not yet made. Themes are compared by address, which works because kCurrent
        // returns a reference into the same list that kThemes does.
        for (const Handle<Item>& item : _items) {
            if (&item->Theme() == &std::invoke(kCurrent, manager)) OnThemeSelected(*item, false);
        }
    }

    Template<Item> _itemTemplate;
    Handle<Object> _contentTransform;
    std::vector<Handle<Item>> _items;
};

using ThemeBackgroundContent = ThemeContent<BackgroundThemeUI, &ThemeManager::BackgroundThemes,
                                            &ThemeManager::BackgroundTheme, &ThemeManager::SetBackgroundTheme>;
using ThemeCardBackContent = ThemeContent<CardBackThemeUI, &ThemeManager::CardBackThemes, &ThemeManager::CardBackTheme,
                                          &ThemeManager::SetCardBackTheme>;
using ThemeCardFrontContent = ThemeContent<CardFrontSetUI, &ThemeManager::CardFrontThemes,
                                           &ThemeManager::CardFrontTheme, &ThemeManager::SetCardFrontTheme>;

}  // namespace Solitaire
