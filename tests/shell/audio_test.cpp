#include <set>

#include "platform/scene/object.h"
#include "shell/audio/audio_system.h"
#include "support/sandbox.h"

namespace {

using namespace testing;
using namespace Testing;
using namespace GameCore;

struct AudioTest : FrameSandbox {
    AudioTest() {
        audio.Initialize({{{"flip", AudioType::Single, {"first", "second"}},
                           {"flip", AudioType::Single, {"shadowed"}},
                           {"hollow", AudioType::Random, {}}}});
    }

    IAudioSystem& audio = Platform::Object::Create("AudioSystem").Add<AudioSystem>();
};

TEST_F(AudioTest, ASingleEffectIsItsFirstClipAndARandomOneAnyOfThem) {
    for (int i = 0; i < 20; ++i) audio.PlayEffect("flip");
    EXPECT_EQ(std::exchange(frontEnd.sounds, {}), Lines(20, "first"));

    audio.Initialize(AudioList::Load());
    for (int i = 0; i < 100; ++i) audio.PlayEffect("card_drop");
    EXPECT_THAT(std::set(frontEnd.sounds.begin(), frontEnd.sounds.end()),
                ElementsAre("card_drop_1", "card_drop_2", "card_drop_3", "card_drop_4"));
}

TEST_F(AudioTest, AMissingClipWarnsUnlessTheSoundIsOff) {
    for (const char* name : {"Flip", "hollow"}) audio.PlayEffect(name);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Can not found audio Flip", "Can not found audio hollow"));

    audio.SetEffectVolume(0);
    for (const char* name : {"Flip", "flip"}) audio.PlayEffect(name);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_THAT(frontEnd.sounds, IsEmpty());
}

}  // namespace
