/*
 * Reads colours, vectors and sprites from JSON, each by way of a plain string or pair of numbers,
 * and opens the asset files that hold them. LoadAsset reaches these readers through ReadAsset.
 */
#include "cardgame/ui/asset_file.h"

#include "platform/core/application.h"
#include "platform/core/files.h"

namespace GameCore {

void JsonForm<Platform::Color>::Read(JsonNode& json, Platform::Color& color) {
    std::string text;
    json.Value(text);
    const auto parsed = Platform::ParseHtmlColor(text);
    if (!parsed) throw JsonError("expected a colour, not \"" + text + "\"");
    color = *parsed;
}

void JsonForm<glm::vec2>::Read(JsonNode& json, glm::vec2& vector) {
    std::array<float, 2> pair{};
    json.Value(pair);
    vector = {pair[0], pair[1]};
}

void JsonForm<Platform::Sprite>::Read(JsonNode& json, Platform::Sprite& sprite) {
    std::string name;
    json.Value(name);
    sprite = Platform::Sprite::Load(name);
}

void ReadAsset(const std::string& fileName, const JsonNode::Visitor& root) {
    const Files::Path file = Application::AssetsPath() / fileName;
    try {
        JsonNode::Read(Files::Read(file), {}, root);
    } catch (const JsonError& error) {
        // Puts the file's path before the message. Exceptions of other types pass through as they
        // are.
        throw JsonError(file.string() + ": " + error.what());
    }
}

}  // namespace GameCore
