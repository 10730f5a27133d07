// The tuning values in assets/, read into the same kind of record as any stored file. Besides the usual kinds, a member
// may be a Color ("#rrggbb" or "#rrggbbaa"), a vec2 ([x, y]) or a Sprite (its name).
#pragma once

#include "persistence/json_node.h"
#include "platform/scene/color.h"
#include "platform/scene/sprite.h"

namespace GameCore {

template <>
struct JsonForm<Platform::Color> {
    static void Read(JsonNode& json, Platform::Color& color);
};

template <>
struct JsonForm<glm::vec2> {
    static void Read(JsonNode& json, glm::vec2& vector);
};

template <>
struct JsonForm<Platform::Sprite> {
    static void Read(JsonNode& json, Platform::Sprite& sprite);
};

// What it throws names the file.
void ReadAsset(const std::string& fileName, const JsonNode::Visitor& root);

template <class T>
T LoadAsset(const std::string& fileName) {
    T asset;
    ReadAsset(fileName, [&](JsonNode& root) { root.Value(asset); });
    return asset;
}

}  // namespace GameCore
