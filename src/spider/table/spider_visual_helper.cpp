// Scaffolding: replaced by the real layout.
#include "spider/table/spider_visual_helper.h"

namespace Solitaire::Spider {

void SpiderCardLayoutConfig::CardLayoutInfo::MapFields(GameCore::JsonNode&) {
    throw std::logic_error("not built yet");
}
std::shared_ptr<const SpiderCardLayoutConfig> SpiderCardLayoutConfig::Load() {
    throw std::logic_error("not built yet");
}
std::optional<SpiderCardLayoutConfig::CardLayoutInfo> SpiderCardLayoutConfig::GetCardLayoutInfo() const {
    throw std::logic_error("not built yet");
}
void SpiderCardLayoutConfig::MapFields(GameCore::JsonNode&) {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::CalculateLayout() {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateLayoutDirection() {
    throw std::logic_error("not built yet");
}
glm::vec3 SpiderVisualHelper::CardPosInTableau(const SpiderGameData&, int, int) const {
    throw std::logic_error("not built yet");
}
glm::vec3 SpiderVisualHelper::CardPosInDeal(int) const {
    throw std::logic_error("not built yet");
}
TableauBound SpiderVisualHelper::GetTableauBound(const SpiderGameData&, int) const {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateAllPositionMaps(const SpiderGameData&) {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateAllPositionMaps(const SpiderGameData&, const std::vector<int>&) {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateTableauPositionMap(const SpiderGameData&, const std::vector<int>&) {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateDealPositionMap(const SpiderGameData&, const std::vector<int>&) {
    throw std::logic_error("not built yet");
}
void SpiderVisualHelper::UpdateFinishPositionMap(const SpiderGameData&, const std::vector<int>&) {
    throw std::logic_error("not built yet");
}
glm::vec3 SpiderVisualHelper::GetHintPos(const SpiderGameData&, int) const {
    throw std::logic_error("not built yet");
}
std::map<int, float> SpiderVisualHelper::GetCardZs(const std::vector<int>&) const {
    throw std::logic_error("not built yet");
}

}  // namespace Solitaire::Spider
