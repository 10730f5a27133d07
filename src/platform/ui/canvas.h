// The root of a tree of interface objects. It covers the screen, lies in front of the whole world, and draws its
// children in the order of the tree.
#pragma once

#include "platform/ui/rect_transform.h"

namespace Platform::UI {

class Canvas final : public Component {
public:
    // A canvas with its rectangle and scaler, on a fresh root. One with a higher order lies in front.
    static Canvas& Create(std::string name, glm::vec2 referenceResolution, int sortingOrder = 0);
    static Canvas& AddTo(Object& object, glm::vec2 referenceResolution, int sortingOrder = 0);

    // The frontmost interface object that takes touches at this screen point, as of the last layout, or null.
    static Object* Raycast(glm::vec2 point);

    // Brings every canvas up to date, for a hit test that must see what has only just appeared.
    static void LayOutAll();

    explicit Canvas(int sortingOrder) : _sortingOrder(sortingOrder) {}

    void LayOut();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDraw(Picture&) override { LayOut(); }

    int _sortingOrder;
};

// Makes the canvas as large as the reference in one direction, and at least as large in the other. A small
// window gets fewer units instead, so that nothing becomes too small to read or touch.
class CanvasScaler final : public Component {
public:
    explicit CanvasScaler(glm::vec2 referenceResolution) : referenceResolution(referenceResolution) {}

    float PixelsPerUnit() const;

    glm::vec2 referenceResolution;
};

// Fades, or switches off the controls of, an object and everything under it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};

// Whether a touch at this screen point belongs to the interface rather than to the table.
bool IsPointerOverUI(glm::vec2 point);

}  // namespace Platform::UI
