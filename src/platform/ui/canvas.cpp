/*
 * Lays out the enabled canvases and finds what lies under a point. Both work on one list sorted
 * from back to front; hit tests walk it, and the children of each object, in reverse, so that what
 * is drawn last is found first. Raycast relies on the last layout, which is why IsPointerOverUI
 * lays everything out beforehand.
 */
#include "platform/ui/canvas.h"

#include <ranges>

#include "platform/scene/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace Platform::UI {
namespace {

constexpr float kDepth = -100'000;
constexpr float kLeastPixelsPerUnit = 0.92f;  // which keeps a control of 48 units 44 pixels large

std::vector<Canvas*> enabledCanvases;  // back to front

Object* Hit(Object& object, glm::vec2 point) {
    const auto* rect = object.IsActive() ? object.Find<RectTransform>() : nullptr;
    // Cuts off the whole subtree. The object's own box is tested only at the end, so a child that
    // sticks out of it can still be hit.
    if (!rect || !rect->OnScreen().clip.Contains(point)) return nullptr;

    for (const auto& child : object.Children() | std::views::reverse) {
        if (Object* hit = Hit(*child, point)) return hit;
    }
    const auto* graphic = object.Find<Graphic>();
    return graphic && graphic->raycastTarget && rect->OnScreen().box.Contains(point) ? &object : nullptr;
}

}  // namespace

Canvas& Canvas::Create(std::string name, glm::vec2 referenceResolution, int sortingOrder) {
    return AddTo(Object::Create(std::move(name)), referenceResolution, sortingOrder);
}

Canvas& Canvas::AddTo(Object& object, glm::vec2 referenceResolution, int sortingOrder) {
    object.Add<RectTransform>();
    object.Add<CanvasScaler>(referenceResolution);
    return object.Add<Canvas>(sortingOrder);
}

Object* Canvas::Raycast(glm::vec2 point) {
    for (const Canvas* canvas : enabledCanvases | std::views::reverse) {
        if (Object* hit = Hit(canvas->Owner(), point)) return hit;
    }
    return nullptr;
}

void Canvas::LayOutAll() {
    for (Canvas* canvas : enabledCanvases) canvas->LayOut();
}

void Canvas::LayOut() {
    const auto* scaler = Owner().Find<CanvasScaler>();
    const float pixelsPerUnit = scaler ? scaler->PixelsPerUnit() : 1;
    const Box whole{{0, 0}, Screen::Size() / pixelsPerUnit};

    RectTransform& rect = RectTransform::Of(Owner());
    rect.LayOut(whole, pixelsPerUnit);
    rect.Place({.box = {{0, 0}, Screen::Size()}, .pixelsPerUnit = pixelsPerUnit, .depth = kDepth - _sortingOrder},
               whole);
}

void Canvas::OnEnable() {
    EventSystem::Require();
    // Among equal orders, the canvas enabled last goes in front.
    enabledCanvases.insert(std::ranges::upper_bound(enabledCanvases, _sortingOrder, {}, &Canvas::_sortingOrder), this);
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

float CanvasScaler::PixelsPerUnit() const {
    const glm::vec2 ratio = Screen::Size() / referenceResolution;
    // For a reference of 800 by 600, a screen of 1600 by 900 gives min(2, 1.5) = 1.5, thus about
    // 1067 by 600 units. At 400 by 300 the floor replaces 0.5.
    return std::max(std::min(ratio.x, ratio.y), kLeastPixelsPerUnit);
}

bool IsPointerOverUI(glm::vec2 point) {
    Canvas::LayOutAll();
    return Canvas::Raycast(point) != nullptr;
}

}  // namespace Platform::UI
