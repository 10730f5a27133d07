/*
 * Loads the animation settings from ui.json and gives access to the instance held by the service
 * locator. Each group has its own MapFields, and the top one names the three JSON objects that
 * hold them. Load returns a new configuration without putting it in the locator, so that must be
 * done separately before Current is used.
 */
#include "cardgame/ui/shared_ui_config.h"

#include "framework/locator.h"

namespace Solitaire {

using GameCore::JsonNode;

std::shared_ptr<SharedUIConfig> SharedUIConfig::Load() {
    return std::make_shared<SharedUIConfig>(GameCore::LoadAsset<SharedUIConfig>("ui.json"));
}

const SharedUIConfig& SharedUIConfig::Current() {
    // The instance is dereferenced unchecked, so the slot has to be filled by then. The reference
    // lasts as long as the configuration in the slot.
    return *GameCore::Locator<SharedUIConfig>::Instance();
}

// The member names here are those of the nested objects; the fields of each are mapped by the
// group's own function.
void SharedUIConfig::MapFields(JsonNode& json) {
    json.Field("dialog", dialog);
    json.Field("winGameDialog", winGameDialog);
    json.Field("inGame", inGame);
}

void SharedUIConfig::Dialog::MapFields(JsonNode& json) {
    json.Field("dialogScale", dialogScale);
    json.Field("animShowTime", animShowTime);
    json.Field("animHideTime", animHideTime);
}

void SharedUIConfig::WinGameDialog::MapFields(JsonNode& json) {
    json.Field("oddBGColor", oddBGColor);
    json.Field("evenBGColor", evenBGColor);
    json.Field("animCellOffsetX", animCellOffsetX);
    json.Field("animCellAppearTime", animCellAppearTime);
    json.Field("animStartDelay", animStartDelay);
    json.Field("animDelayPerCell", animDelayPerCell);
}

// Unlike the other groups, most of these names start with a capital. JSON names are
// case-sensitive, so a new entry must be spelled exactly as in the file.
void SharedUIConfig::InGame::MapFields(JsonNode& json) {
    json.Field("ColorHintHighlight", ColorHintHighlight);
    json.Field("ColorHintDealCardHighlight", ColorHintDealCardHighlight);
    json.Field("ColorDraggingHighlight", ColorDraggingHighlight);
    json.Field("ColorDealCardFailed", ColorDealCardFailed);
    json.Field("NewGameCardMoveTime", NewGameCardMoveTime);
    json.Field("NewGameRevealTime", NewGameRevealTime);
    json.Field("NewGameCardStepTime", NewGameCardStepTime);
    json.Field("NewGameDealMoveTime", NewGameDealMoveTime);
    json.Field("NewGameDealStepTime", NewGameDealStepTime);
    json.Field("DealCardMoveTime", DealCardMoveTime);
    json.Field("DealRevealTime", DealRevealTime);
    json.Field("DealCardStepTime", DealCardStepTime);
    json.Field("DealReverseRatio", DealReverseRatio);
    json.Field("DragCardFailedTime", DragCardFailedTime);
    json.Field("TableauCardMoveTime", TableauCardMoveTime);
    json.Field("TableauCardStepTime", TableauCardStepTime);
    json.Field("TableauReverseRatio", TableauReverseRatio);
    json.Field("FinishedWaitTime", FinishedWaitTime);
    json.Field("FinishedCardMoveTime", FinishedCardMoveTime);
    json.Field("FinishedCardStepTime", FinishedCardStepTime);
    json.Field("FinishReverseRatio", FinishReverseRatio);
    json.Field("RevealCardTime", RevealCardTime);
    json.Field("RevealReverseRatio", RevealReverseRatio);
}

}  // namespace Solitaire
