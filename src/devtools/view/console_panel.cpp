/*
 * Draws one frame of the console over the whole display: the title bar, the page's rows, and the
 * log in the room that is left. The bar and the page change nothing themselves; they note in a
 * Wishes what was clicked, and Compose acts on it after ImGui::End. The log's "Clear" is the
 * exception and works at once, before the entries are walked. Positions are set by hand, as the
 * bars are painted on the draw list and do not move ImGui's cursor.
 */
#include "devtools/view/console_panel.h"

#include <algorithm>
#include <cmath>

#include "devtools/view/look.h"
#include "devtools/view/widgets.h"

namespace PocketTerminal {
namespace {

using namespace Look;

// In ems.
constexpr float kBarHeight = 2.6f;
constexpr float kGutter = .6f;
constexpr float kPageWidthBesideLog = 24;

constexpr float kPageShareAboveLog = .7f;

// What the developer has asked for in this frame.
struct Wishes {
    bool toGoBack = false;
    bool toClose = false;
    UI::Node* toPress = nullptr;
};

// A band across the window, from the cursor down. Returns its corner.
ImVec2 PaintBar(ImU32 colour) {
    const ImVec2 corner = ImGui::GetCursorScreenPos();
    const ImVec2 farCorner{corner.x + ImGui::GetWindowWidth(), corner.y + Em(kBarHeight)};
    ImGui::GetWindowDrawList()->AddRectFilled(corner, farCorner, colour);
    return corner;
}

// Centres one line in the bar's height: (2.6 - 1) / 2 leaves .8 em above the text and as much
// below.
void WriteOnBar(const char* text, ImVec2 corner, float x, ImU32 colour) {
    ImGui::GetWindowDrawList()->AddText({corner.x + x, corner.y + Em((kBarHeight - 1) / 2)}, colour, text);
}

void TitleBar(const std::string& title, bool canGoBack, Wishes& wishes) {
    const ImVec2 corner = PaintBar(kFelt);
    WriteOnBar(title.c_str(), corner, Em(canGoBack ? kBarHeight : 1), kText);
    // The cursor still stands at the bar's left end, so the button lands there. The title has been
    // moved right by the button's width to make room.
    if (canGoBack && Widgets::IconButton("back", Em(kBarHeight))) wishes.toGoBack = true;

    ImGui::SetCursorScreenPos({corner.x + ImGui::GetWindowWidth() - Em(kBarHeight), corner.y});
    if (Widgets::IconButton("close", Em(kBarHeight))) wishes.toClose = true;
}

// Each id keeps a scroll position of its own.
void BeginScrollingArea(ImGuiID id, ImVec2 size) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {Em(kGutter), Em(kGutter)});
    // The padding is read when the child begins, so the style can be popped straight after.
    // Without the flag, a child that has no border ignores its padding.
    ImGui::BeginChild(id, size, false, ImGuiWindowFlags_AlwaysUseWindowPadding);
    ImGui::PopStyleVar();
}

void PagePane(const UI::ViewBuilder& page, ImVec2 size, Wishes& wishes) {
    // The page's address serves as the id, so a page that is shown again is found scrolled to
    // where it was left.
    BeginScrollingArea(ImGui::GetID(&page), size);
    for (const auto& row : page.Rows()) {
        if (Widgets::Row(row)) wishes.toPress = row.node;
    }
    ImGui::EndChild();
}

ImU32 ColourOf(Log::Level level) {
    if (level == Log::Level::Info) return kQuietText;
    return level == Log::Level::Warning ? kGold : kAlarm;
}

void LogPane(LogHistory& history) {
    ImGui::PushStyleColor(ImGuiCol_ChildBg, kWell);
    ImGui::BeginChild("log");
    ImGui::PopStyleColor();

    const ImVec2 corner = PaintBar(kRaised);
    const ImVec2 button{Em(4), Em(kBarHeight)};
    const float buttonX = ImGui::GetWindowWidth() - button.x;
    ImGui::SetCursorPosX(buttonX);
    // Colour 0 is fully transparent, so the plate shows only its hover shade. The labels are
    // written after it and so lie on top.
    if (Widgets::Plate("clear", button, 0)) history.Clear();
    WriteOnBar("Log", corner, Em(kGutter), kText);
    WriteOnBar("Clear", corner, buttonX + std::round((button.x - ImGui::CalcTextSize("Clear").x) / 2), kGold);

    ImGui::SetCursorPosY(Em(kBarHeight));
    BeginScrollingArea(ImGui::GetID("entries"), {0, 0});
    for (const LogHistory::Entry& entry : history.Entries()) {
        ImGui::PushStyleColor(ImGuiCol_Text, ColourOf(entry.level));
        ImGui::TextWrapped("%s", entry.text.c_str());
        ImGui::PopStyleColor();
    }
    // It follows new messages, unless the reader has scrolled up.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    // Ends the entries' area; the next call ends the log pane around it.
    ImGui::EndChild();
    ImGui::EndChild();
}

}  // namespace

void ConsolePanel::Compose() {
    const ImGuiIO& io = ImGui::GetIO();
    UI::ViewBuilder& page = _console.TopView();
    Wishes wishes;

    // In an editor, Escape takes the edit back.
    if (!ImGui::IsAnyItemActive() && ImGui::IsKeyPressed(io.KeyMap[ImGuiKey_Escape], false)) {
        (_console.HasSubView() ? wishes.toGoBack : wishes.toClose) = true;
    }

    // Comes before Begin, which reads the window's padding and border from the style.
    ApplyStyle();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("console", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
    TitleBar(page.title, _console.HasSubView(), wishes);

    const ImVec2 room{io.DisplaySize.x, io.DisplaySize.y - Em(kBarHeight)};
    const bool isLogBeside = room.x > room.y;
    // With a font of 20 pixels the bar takes 52. A display of 1600 by 900 leaves 1600 by 848, so
    // the log goes beside a page that is min(480, 800) = 480 wide. One of 720 by 1280 leaves 720
    // by 1228, so the page is 860 high and the log gets the 368 below.
    const ImVec2 pageSize = isLogBeside ? ImVec2(std::min(Em(kPageWidthBesideLog), std::round(room.x / 2)), room.y)
                                        : ImVec2(room.x, std::round(room.y * kPageShareAboveLog));
    ImGui::SetCursorPos({0, Em(kBarHeight)});
    PagePane(page, pageSize, wishes);
    ImGui::SetCursorPos(isLogBeside ? ImVec2(pageSize.x, Em(kBarHeight)) : ImVec2(0, Em(kBarHeight) + pageSize.y));
    LogPane(_console.history);
    ImGui::End();

    // Only now, because a command may change the very rows that were being walked.
    if (wishes.toPress) page.Press(*wishes.toPress);
    if (wishes.toGoBack) _console.PopSubView();
    if (wishes.toClose) LogConsole::Hide();
}

}  // namespace PocketTerminal
