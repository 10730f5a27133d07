/*
 * Checks which clip the audio system plays for the name of a sound, and what it logs when it has
 * none. The fixture starts it with a small list made by hand, and two tests call Initialize again
 * to swap in the list from the assets. Played clips are read from frontEnd.sounds, complaints from
 * TakeWarnings.
 */
#include <set>

#include "platform/core/application.h"
#include "platform/core/files.h"
#include "platform/scene/object.h"
#include "shell/audio/audio_system.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

struct AudioTest : FrameSandbox {
    AudioTest() {
        // Two entries are called flip and the first one counts, so "shadowed" must not be heard.
        // The sound hollow is known but has no clip.
        audio.Initialize({{{"flip", AudioType::Single, {"first", "second"}},
                           {"flip", AudioType::Single, {"shadowed"}},
                           {"hollow", AudioType::Random, {}}}});
    }

    IAudioSystem& audio = Platform::Object::Create("AudioSystem").Add<AudioSystem>();
};

TEST_F(AudioTest, ASingleEffectIsItsFirstClipAndARandomOneAnyOfThem) {
    for (int i = 0; i < 20; ++i) audio.PlayEffect("flip");
    // The exchange also empties the list, so the clips of flip don't mix with those of card_drop
    // below.
    EXPECT_EQ(std::exchange(frontEnd.sounds, {}), Lines(20, "first"));

    audio.Initialize(AudioList::Load());
    // A hundred plays make it next to impossible that one of four evenly drawn clips is missed:
    // about 4 × 0.75^100.
    for (int i = 0; i < 100; ++i) audio.PlayEffect("card_drop");
    EXPECT_THAT(std::set(frontEnd.sounds.begin(), frontEnd.sounds.end()),
                ElementsAre("card_drop_1", "card_drop_2", "card_drop_3", "card_drop_4"));
}

TEST_F(AudioTest, AClipWhoseFileIsMissingIsLeftToTheOthersOfItsSoundOrToSilence) {
    const Files::Path assets = folder / "assets";
    Files::CreateFolder(assets);
    // The files are deleted from a copy, which leaves the real assets whole for other tests.
    std::filesystem::copy(Application::AssetsPath() / "sounds", assets / "sounds");
    std::filesystem::copy(Application::AssetsPath() / "sounds.json", assets / "sounds.json");
    Files::Delete(assets / "sounds/card_deal.wav");
    Files::Delete(assets / "sounds/card_drop_2.wav");
    Application::SetAssetsPath(assets);

    audio.Initialize(AudioList::Load());
    for (int i = 0; i < 100; ++i) audio.PlayEffect("card_drop");
    audio.PlayEffect("card_deal");
    EXPECT_THAT(std::set(frontEnd.sounds.begin(), frontEnd.sounds.end()),
                ElementsAre("card_drop_1", "card_drop_3", "card_drop_4"));
    // card_drop loses one clip of four and plays on. card_deal loses its only one, so playing it
    // adds the last warning.
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("card_drop_2.wav; the sound card_drop plays without it"),
                                            EndsWith("card_deal.wav; the sound card_deal plays without it"),
                                            "Can not found audio card_deal"));
    // The path is set through a static call and would otherwise outlast this test.
    Application::SetAssetsPath(ASSETS_FOLDER);
}

TEST_F(AudioTest, AMissingClipWarnsOnceUnlessTheSoundIsOff) {
    // Names are case-sensitive, so "Flip" does not find flip. Each name is played twice but warned
    // of once.
    for (const char* name : {"Flip", "hollow", "Flip", "hollow"}) audio.PlayEffect(name);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can not found audio Flip", "Can not found audio hollow"));

    audio.SetEffectVolume(0);
    for (const char* name : {"Flip", "flip"}) audio.PlayEffect(name);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(frontEnd.sounds, IsEmpty());
}

}  // namespace
