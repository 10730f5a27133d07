/*
 * Checks how touches, the camera, cards, the screen watcher, the back key and the themes behave.
 * BoardTest builds the board and one card, feeds in touches in pixels and reads the resulting
 * signals back as lines of text. Frames have to be run after a change, because tweens and the
 * watcher act as time passes. The tests after it do without the board: they drive the screen, the
 * back key bus or a theme directly and compare what was reported.
 */
#include "cardgame/board/board_builders.h"
#include "cardgame/signals.h"
#include "cardgame/themes/theme_manager.h"
#include "cardgame/ui/back_key_signal_bus.h"
#include "cardgame/ui/widgets.h"
#include "support/table_harness.h"

namespace Solitaire {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// At 540 by 960 a world unit is 50 pixels.
class BoardTest : public Testing::TableHarness {
public:
    BoardTest() {
        world.Build([&] { view = &BuildBoard().cameraAutoSize; });
        card = &TemplateOf<CardRenderer>("Card").Instantiate();
        card->SetBaseScale(0.5f);
        RunFrames();
    }

    void TraceTouches() {
        SignalHub::Bind<TouchBeganSignal>([&](const TouchBeganSignal&) { trace.push_back("began"); }, true);
        Trace<TouchEndedSignal>("tap");
        Trace<TouchCanceledSignal>("cancel");
        Trace<DragBeganSignal>("drag");
        Trace<DragMovedSignal>("move");
        Trace<DragEndedSignal>("drop");
    }

    template <class Signal>
    void Trace(const char* name) {
        const auto note = [this, name](const Signal& signal) {
            trace.push_back(fmt::format("{} {:.2f}", name, signal.deltaPos.x));
        };
        SignalHub::Bind<Signal>(note, true);
    }

    Testing::Lines Take() { return std::exchange(trace, {}); }

    Handle<CameraAutoSize> view;
    Handle<CardRenderer> card;
};

TEST_F(BoardTest, ATouchBecomesADragBeyondTheThresholdAndStaysOne) {
    TraceTouches();
    Press({100, 500});
    MoveTo({104, 500});
    Release();
    EXPECT_THAT(Take(), ElementsAre("began", "tap 0.00"));

    Press({100, 500});
    for (const float x : {104, 110, 101}) MoveTo({x, 500});
    Release();
    // A delta counts from the last position, not from the press: 104 to 110 is 6 / 50 = 0.12, and
    // 110 to 101 is -9 / 50 = -0.18. Ending 1 pixel from where it began does not turn the drag
    // back into a tap.
    EXPECT_THAT(Take(), ElementsAre("began", "drag 0.12", "move -0.18", "drop 0.00"));

    Press({100, 500});
    MoveTo({150, 500});
    // A cancel ends the touch, so the release after it reports nothing and the next tap starts
    // afresh.
    Input::ReportCancel();
    Release();
    Tap(glm::vec2(100, 500));
    EXPECT_THAT(Take(), ElementsAre("began", "drag 1.00", "cancel 0.00", "began", "tap 0.00"));
}

TEST_F(BoardTest, OnlyTheBeginningOfATouchDecidesBetweenInterfaceAndTable) {
    Object& canvas = UI::Canvas::Create("Canvas", Screen::Size()).Owner();
    UI::RectTransform::Create("Bar", canvas).Dock(0, 100).Owner().Add<UI::Image>().raycastTarget = true;
    TraceTouches();

    // The bar takes the press at y = 50 and keeps the touch even over the table. The press at y =
    // 500 belongs to the table and goes on as a drag over the bar.
    Drag({100, 50}, {100, 500});
    EXPECT_THAT(Take(), IsEmpty());
    Press({100, 500});
    MoveTo({100, 50});
    Release();
    EXPECT_THAT(Take(), ElementsAre("began", "drag 0.00", "drop 0.00"));
}

TEST_F(BoardTest, TheCameraKeepsTheDesignRectangleInViewAndTheBackgroundCoversIt) {
    // Screen in pixels, then the world units in view. The design rectangle is 10.8 by 19.2 upright
    // and 19.2 by 10.8 lying, and its tighter side sets the scale: 360x780 fits the width and
    // shows 10.8 * 780 / 360 = 23.4 in height, while 768x1024 fits the height and shows 19.2 * 768
    // / 1024 = 14.4 in width.
    const std::pair<glm::ivec2, glm::vec2> cases[] = {{{360, 780}, {10.8f, 23.4f}},
                                                      {{768, 1024}, {14.4f, 19.2f}},
                                                      {{1024, 768}, {19.2f, 14.4f}},
                                                      {{840, 360}, {25.2f, 10.8f}}};
    for (const auto& [screen, visible] : cases) {
        Resize(screen.x, screen.y);
        EXPECT_NEAR(view->Width(), visible.x, 0.001);
        EXPECT_NEAR(view->Top(), visible.y / 2, 0.001);
        // The scale times 19.2 has to equal the longer visible side: for 360x780 the scale is 23.4
        // / 19.2, about 1.22.
        EXPECT_NEAR(Find("Background").localScale.x * 19.2f, std::max(visible.x, visible.y), 0.001);
    }
}

TEST_F(BoardTest, AMovingCardCannotBeCaughtHoweverItsMoveEnds) {
    const auto isCatchable = [&] { return card->IsHitExpand(card->Owner().Position(), false); };
    // At base scale 0.5 half the card's height is size.y / 4, so this point lies 0.1 above the top
    // edge. The expanded area reaches past the lower edge, and past the upper one only when the
    // second argument is true.
    const glm::vec2 justAbove{0, CardDesign::Get().size.y / 4 + 0.1f};
    EXPECT_TRUE(card->IsHitExpand(-justAbove, false) && card->IsHitExpand(justAbove, true));
    EXPECT_FALSE(card->IsHitExpand(justAbove, false) || card->IsHit(justAbove));

    // The move starts after a delay of 0.5 s: at 0.25 s the card can still be caught, at 0.75 s it
    // is under way. The next DoMove overtakes it, so its callback must not run, as the empty trace
    // at the end confirms.
    card->DoMove({4, 0, 0}, 1, 0.5f, {}, [&] { trace.push_back("overtaken"); });
    RunSeconds(0.25);
    EXPECT_TRUE(isCatchable());
    RunSeconds(0.5);
    EXPECT_FALSE(isCatchable());

    const auto flight = Tween::Sequence();
    flight->Append(card->DoMove({0, 3, -1}, 1)).Play();
    RunSeconds(0.5);
    // Skip leaves out inner callbacks, yet the card must still arrive at its target and become
    // catchable again.
    flight->Complete(Tween::InnerCallbacks::Skip);
    RunSeconds(1);
    EXPECT_TRUE(isCatchable());
    EXPECT_EQ(card->Owner().Position(), glm::vec3(0, 3, -1));
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(BoardTest, ACardTurnsOverEdgeOnAndItsCoverFadesFromWhereItIs) {
    // A delay of 0.1 s and a turn of 0.4 s put the edge-on moment at 0.3 s. At 0.28 s the card is
    // almost a line and not yet revealed; at 0.53 s the turn is over.
    card->DoReveal(true, 0.4f, 0.1f)->Play();
    RunSeconds(0.28);
    EXPECT_FALSE(card->IsReveal());
    EXPECT_LT(card->Owner().localScale.x, 0.05f);
    RunSeconds(0.25);
    EXPECT_TRUE(card->IsReveal());
    EXPECT_EQ(card->Owner().localScale, glm::vec3(0.5f));

    card->ShowCover(true);
    RunSeconds(0.2);
    card->ShowCover(false);
    RunFrames(3);
    card->ShowCover(true);
    RunSeconds(0.2);
    EXPECT_EQ(Find("Cover").Find<SpriteRenderer>()->color.a, 0.3f);
    card->ShowCover(false);
    // Stays true while the cover fades out and turns false once the fade has ended.
    EXPECT_TRUE(card->IsShowCover());
    RunSeconds(0.2);
    EXPECT_FALSE(card->IsShowCover());
}

// A face is one picture, in which each part lies just where it would have drawn itself, wherever the card stands and
// with every front; turning the card over squeezes that picture and leaves it as it is. The back, the cover and the
// highlight are pictures of their own.
TEST_F(BoardTest, AFaceIsOnePictureWithEachPartWhereItWouldBe) {
    // Draws the world afresh and keeps the quads at depth 0, which here are the card's own.
    const auto cardQuads = [&] {
        Platform::Picture picture;
        world.Draw(picture);
        std::erase_if(picture.quads, [](const Platform::Quad& quad) { return quad.depth != 0; });
        return picture.quads;
    };
    const auto collageOf = [](const Platform::Quad& quad) { return std::get<Platform::Collage>(quad.content); };
    auto& themes = *Locator<ThemeManager>::Instance();
    card->UpdateSprites(themes.GetCardSprites({Suit::Heart, Rank::Queen, false}));
    ASSERT_THAT(cardQuads(), testing::SizeIs(1));
    EXPECT_TRUE(std::holds_alternative<Platform::Artwork>(cardQuads()[0].content));

    card->SetReveal(true);
    std::vector<SpriteRenderer*> parts;
    for (const char* name : {"Front", "Rank", "Small suit", "Big suit"})
        parts.push_back(Find(name).Find<SpriteRenderer>());
    for (const CardFrontTheme& front : themes.CardFrontThemes()) {
        themes.SetCardFrontTheme(front.Id(), false);
        card->UpdateSprites(themes.GetCardSprites({Suit::Heart, Rank::Queen, true}));
        for (const auto& [position, scale] : {std::pair{glm::vec3(0), 0.5f}, {{1.237f, -0.371f, 0}, 0.43f}}) {
            card->Owner().SetPosition(position);
            card->SetBaseScale(scale);
            ASSERT_THAT(cardQuads(), testing::SizeIs(1)) << front.Id();
            // For one drawing the parts draw themselves beside the collage, giving 1 + 4 = 5 quads
            // with the collage first. The flags must go back, or the later drawings would hold the
            // extra quads too.
            for (SpriteRenderer* part : parts) part->drawsItself = true;
            const std::vector<Platform::Quad> quads = cardQuads();
            for (SpriteRenderer* part : parts) part->drawsItself = false;

            ASSERT_THAT(quads, testing::SizeIs(5));
            const Platform::Box& whole = quads[0].box;
            const Platform::Collage collage = collageOf(quads[0]);
            ASSERT_THAT(collage.layers, testing::SizeIs(4));
            EXPECT_EQ(whole.Size(), glm::vec2(collage.width, collage.height));
            for (size_t i = 0; i < 4; ++i) {
                const Platform::Collage::Layer& layer = collage.layers[i];
                const Platform::Quad& alone = quads[i + 1];
                EXPECT_EQ(std::get<Platform::Artwork>(alone.content), layer.artwork) << front.Id() << " " << i;
                // A layer's top counts down from the upper edge while boxes count y upwards. With
                // max.y = 100, top = 10 and a height of 30 the lower edge is at 100 - 10 - 30 =
                // 60.
                const glm::vec2 corner{whole.min.x + layer.left, whole.max.y - layer.top - layer.artwork.height};
                EXPECT_EQ(alone.box.min, corner) << front.Id() << " " << i;
                EXPECT_EQ(alone.box.Size(), glm::vec2(layer.artwork.width, layer.artwork.height));
            }

            // Imitates a card partway through its turn: the box narrows, give or take a pixel,
            // while the collage stays equal.
            card->Owner().localScale.x = scale / 3;
            EXPECT_EQ(collageOf(cardQuads()[0]), collage) << front.Id();
            EXPECT_NEAR(cardQuads()[0].box.Size().x, whole.Size().x / 3, 1);
            card->SetBaseScale(scale);
        }
    }

    card->ShowHighLight(true, Platform::kWhite);
    card->ShowCover(true);
    RunSeconds(0.2);
    EXPECT_THAT(cardQuads(), testing::SizeIs(3));
}

using ScreenWatcherTest = Testing::FrameSandbox;

TEST_F(ScreenWatcherTest, AChangeIsReportedOnceTheSizeAgreesWithTheDevice) {
    using enum Screen::DeviceOrientation;
    DeviceScreen::OnChanged.Add([&](Orientation now) { trace.push_back(now == Orientation::Portrait ? "P" : "L"); });
    Screen::Set({300, 400, {}, Portrait});
    Object::Create("Watcher").Add<DeviceScreen>();
    EXPECT_THAT(std::exchange(trace, {}), ElementsAre("P"));

    // LandscapeLeft stays silent at 300x500 and is reported once 500x300 arrives. FaceUp names no
    // side, and is reported as the landscape that the size shows; a square passes for the portrait
    // it comes with.
    const std::pair<Screen::Shape, Testing::Lines> steps[] = {
        {{300, 400, {}, Portrait}, {}},      {{300, 500, {}, Portrait}, {"P"}},
        {{300, 500, {}, LandscapeLeft}, {}}, {{500, 300, {}, LandscapeLeft}, {"L"}},
        {{500, 300, {}, FaceUp}, {"L"}},     {{400, 400, {}, PortraitUpsideDown}, {"P"}},
    };
    for (const auto& [shape, reports] : steps) {
        Screen::Set(shape);
        RunFrames(3);
        EXPECT_EQ(std::exchange(trace, {}), reports) << shape.width << "x" << shape.height;
    }
}

TEST(BackKeyTest, OnlyTheLowestLivingPriorityHearsItAndOfEqualsTheLastBound) {
    Testing::Lines heard;
    const Callback<> sheet = [&] { heard.push_back("sheet"); };
    BackKeySignalBus::Fire();
    BackKeySignalBus::Bind([&] { heard.push_back("game"); }, 0);
    BackKeySignalBus::Bind(sheet, -1);
    // Bound twice, it is still heard once per Fire, and a single Unbind removes both, so the Fire
    // after that reaches "game".
    BackKeySignalBus::Bind(sheet, -1);
    {
        // The binding at -2 would come first, but it goes with the Trackable at the end of this
        // block.
        Platform::Trackable gone;
        BackKeySignalBus::Bind({&gone, [&] { heard.push_back("gone"); }}, -2);
    }
    BackKeySignalBus::Fire();
    BackKeySignalBus::Unbind(sheet);
    BackKeySignalBus::Fire();

    // A dialog opened over another lies in front of it.
    const Callback<> front = [&] { heard.push_back("front"); };
    BackKeySignalBus::Bind([&] { heard.push_back("behind"); }, -2);
    BackKeySignalBus::Bind(front, -2);
    BackKeySignalBus::Fire();
    BackKeySignalBus::Unbind(front);
    BackKeySignalBus::Fire();
    EXPECT_THAT(heard, ElementsAre("sheet", "game", "front", "behind"));
}

using ThemeTest = Testing::Sandbox;

TEST_F(ThemeTest, AnUnknownIdStandsForTheFirstAndASignalComesWheneverAsked) {
    Testing::Lines signals;
    SignalHub::Bind<BackgroundChangedSignal>(
        [&](const BackgroundChangedSignal& signal) { signals.push_back(signal.lastId + ">" + signal.id); }, true);
    const auto themes = ThemeManager::Load();
    EXPECT_THROW(themes->BackgroundTheme(), std::logic_error);

    themes->SetBackgroundTheme("dusk", true);
    themes->SetBackgroundTheme("dusk", true);
    // Changes the theme without a signal; the next signal proves it by naming slate as the last
    // id. Ids are case-sensitive, so "Dusk" is unknown and gives felt.
    themes->SetBackgroundTheme("slate", false);
    themes->SetBackgroundTheme("Dusk", true);
    EXPECT_THAT(signals, ElementsAre(">dusk", "dusk>dusk", "slate>felt"));
}

TEST_F(ThemeTest, LaterRowsOverrideEarlierOnesAndFaultyOnesAreFound) {
    const auto load = [](const std::string& secondTemplate) {
        const auto rows = fmt::format(R"([{{"template": "1-13:C,S", "sprite": "icons/play"}},
                                          {{"template": "{}", "sprite": "icons/pause"}}])",
                                      secondTemplate);
        CardFrontTheme theme;
        GameCore::FromJson(fmt::format(R"({{"ranks": {0}, "smallSuits": {0}, "bigSuits": {0}}})", rows), theme);
        return theme;
    };
    // Ranks stand before the colon, suits after it: this row covers ranks 1 and 12 in clubs and
    // hearts and, coming later, wins for the ace of clubs. The king of hearts is in neither row,
    // hence the exception.
    const CardFrontTheme theme = load("1,12:C,H");
    EXPECT_EQ(theme.GetCardSprites(Rank::Ace, Suit::Club).rank.Name(), "icons/pause");
    EXPECT_EQ(theme.GetCardSprites(Rank::Two, Suit::Club).bigSuit.Name(), "icons/play");
    EXPECT_EQ(theme.GetCardSprites(Rank::Queen, Suit::Heart).smallSuit.Name(), "icons/pause");
    EXPECT_THROW(theme.GetCardSprites(Rank::King, Suit::Heart), std::out_of_range);

    // In turn: empty, no suits, a rank past 13, a rank that is no number, and a suit with a space
    // before it.
    for (const char* faulty : {"", "1", "1-14:C", "x:C", "1:C, D"})
        EXPECT_THROW(load(faulty), GameCore::JsonError) << faulty;
}

}  // namespace
}  // namespace Solitaire
