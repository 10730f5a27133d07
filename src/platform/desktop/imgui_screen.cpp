/*
 * Runs ImGui between SDL's events and SDL's renderer. Events wait in a queue until Compose feeds
 * them in, up to the first press or release, then sets the pointer and runs the widgets. Render
 * leaves its result in the context, where Paint finds it and draws it batch by batch with the one
 * texture that LoadFont made. Composing and painting are thus separate: a frame may be painted
 * again without being composed again.
 */
#include "platform/desktop/imgui_screen.h"

#include <span>

#include <backends/imgui_impl_sdl.h>
#include <glm/vec4.hpp>
#include <imgui.h>

#include "platform/desktop/typeface.h"
#include "platform/scene/screen.h"

namespace Desktop {

ImGuiScreen::ImGuiScreen(SDL_Window& window, SDL_Renderer& renderer, int fontSize)
    : _window(window), _renderer(renderer), _fontSize(fontSize), _context(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name, ImGui neither reads nor writes its settings on disk.
    io.IniFilename = nullptr;
    // A promise that Paint keeps: batches may count their indices from a vertex of their own, so
    // that a long list does not run out of small indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    LoadFont();
    ImGui_ImplSDL2_InitForSDLRenderer(&window);
}

ImGuiScreen::~ImGuiScreen() {
    // The SDL backend may have captured the mouse while a button was down, and nothing would let
    // go of it later. The backend has to be shut down while the context lives, which it does until
    // the members are destroyed after this body.
    SDL_CaptureMouse(SDL_FALSE);
    ImGui_ImplSDL2_Shutdown();
}

void ImGuiScreen::Destroy(ImGuiContext* context) {
    ImGui::DestroyContext(context);
}

void ImGuiScreen::LoadFont() {
    // Each letter lands on whole pixels, one texel to each, which the software renderer draws as well as any.
    ImFontConfig config;
    config.OversampleH = 1;
    config.PixelSnapH = true;

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Lines are then drawn as plain geometry instead of being sampled from the letters' texture.
    atlas.Flags |= ImFontAtlasFlags_NoBakedLines;
    atlas.AddFontFromFileTTF(Typeface::File(Platform::FontWeight::Regular).c_str(), static_cast<float>(_fontSize),
                             &config);

    unsigned char* pixels = nullptr;
    glm::ivec2 size;
    atlas.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    // ImGui is not told of this texture. Paint uses it for every batch, plain shapes included,
    // which take their colour from a white spot that ImGui keeps in it.
    _letters.reset(
        Checked(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y),
                "make room for the overlay's letters"));
    SDL_UpdateTexture(_letters.get(), nullptr, pixels, size.x * SDL_BYTESPERPIXEL(SDL_PIXELFORMAT_RGBA32));
    SDL_SetTextureBlendMode(_letters.get(), SDL_BLENDMODE_BLEND);
}

bool ImGuiScreen::IsTyping() const {
    return ImGui::GetIO().WantTextInput;
}

void ImGuiScreen::Compose(const std::function<void()>& widgets) {
    FeedEvents();
    // This has to come before the lines below, which overwrite the size, scale and mouse that the
    // backend has just set.
    ImGui_ImplSDL2_NewFrame();

    // The backend measures in points, and asks the mouse where it is now. We want pixels, and fingers too.
    ImGuiIO& io = ImGui::GetIO();
    const glm::vec2 size = Screen::Size();
    io.DisplaySize = {size.x, size.y};
    io.DisplayFramebufferScale = {1, 1};
    // The lowest float is ImGui's sign for having no mouse, which holds until the first event that
    // points somewhere.
    io.MousePos = _pointer ? ImVec2(_pointer->x * size.x, _pointer->y * size.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[ImGuiMouseButton_Left] = _isPointerDown;

    ImGui::NewFrame();
    widgets();
    ImGui::Render();
}

// ImGui looks at its input once a frame, and would miss a press that is over by then. So a frame ends at each one.
void ImGuiScreen::FeedEvents() {
    // The event that fills the frame is still removed, as the step runs before the condition is
    // looked at again. A press and a release that arrive together are thus seen in two frames, and
    // the rest of the queue waits for the next Compose.
    for (bool isFrameFull = false; !isFrameFull && !_events.empty(); _events.pop_front()) {
        isFrameFull = Feed(_events.front());
    }
}

// True when something went down or up.
bool ImGuiScreen::Feed(const SDL_Event& event) {
    glm::ivec2 points;
    SDL_GetWindowSize(&_window, &points.x, &points.y);
    // The half aims at the middle of a point: in a window 100 points wide, 10 becomes 0.105, which
    // is pixel 21 of 200.
    const auto pointAt = [&](int x, int y) { _pointer = (glm::vec2(x, y) + 0.5f) / glm::vec2(points); };

    switch (event.type) {
        case SDL_MOUSEMOTION: pointAt(event.motion.x, event.motion.y); return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            pointAt(event.button.x, event.button.y);
            _isPointerDown = event.type == SDL_MOUSEBUTTONDOWN;
            return true;

        case SDL_FINGERMOTION: _pointer = {event.tfinger.x, event.tfinger.y}; return false;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            _pointer = {event.tfinger.x, event.tfinger.y};
            _isPointerDown = event.type == SDL_FINGERDOWN;
            return true;

        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ImGui_ImplSDL2_ProcessEvent(&event);
            // As they were at the time, which may be a few frames ago.
            ImGui::GetIO().KeyCtrl = event.key.keysym.mod & KMOD_CTRL;
            ImGui::GetIO().KeyShift = event.key.keysym.mod & KMOD_SHIFT;
            // A held key's repeats do not end the frame, or the queue could grow faster than
            // frames empty it.
            return !event.key.repeat;

        default: ImGui_ImplSDL2_ProcessEvent(&event); return false;
    }
}

void ImGuiScreen::Paint() const {
    const ImDrawData* frame = ImGui::GetDrawData();
    // There is nothing to draw until the first Compose has rendered.
    if (!frame) return;

    for (const ImDrawList* list : std::span(frame->CmdLists, frame->CmdListsCount)) {
        for (const ImDrawCmd& batch : list->CmdBuffer) {
            // ImGui gives the left, top, right and bottom edges, where SDL wants a corner and a
            // size.
            const glm::ivec4 edges(batch.ClipRect.x, batch.ClipRect.y, batch.ClipRect.z, batch.ClipRect.w);
            const SDL_Rect clip{edges.x, edges.y, edges.z - edges.x, edges.w - edges.y};
            if (batch.ElemCount == 0 || SDL_RectEmpty(&clip)) continue;

            constexpr int kStride = sizeof(ImDrawVert);
            // Indices count from this vertex, so the pointers start here and the number of
            // vertices is what remains after it.
            const ImDrawVert& first = list->VtxBuffer[batch.VtxOffset];
            SDL_RenderSetClipRect(&_renderer, &clip);
            SDL_RenderGeometryRaw(&_renderer, _letters.get(), &first.pos.x, kStride,
                                  reinterpret_cast<const SDL_Color*>(&first.col), kStride, &first.uv.x, kStride,
                                  list->VtxBuffer.Size - batch.VtxOffset, &list->IdxBuffer[batch.IdxOffset],
                                  batch.ElemCount, sizeof(ImDrawIdx));
        }
    }
    // The clip belongs to the renderer and would otherwise cut off whatever is drawn next.
    SDL_RenderSetClipRect(&_renderer, nullptr);
}

}  // namespace Desktop
