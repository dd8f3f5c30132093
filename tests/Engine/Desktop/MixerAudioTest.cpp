/*
 * Plays the game's real audio files through the mixer on a driver without sound, then checks that
 * a missing device leads to silence and one message. The driver is chosen through the environment,
 * so it has to be set before the audio object is made.
 */
#include "Engine/Desktop/MixerAudio.h"

#include "Engine/Headless/Fakes.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

namespace Engine {
namespace {

using namespace testing;

TEST(MixerAudio, MixesEveryEffectToItsEndWhileTheMusicGoesOn) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    FakeConsole console;
    MixerAudio audio(console);
    const auto music =
        audio.play(audio.loadStream("Assets/Audio/Music/mainMusic.mp3").value(), {.loops = true, .fadeIn = 1s}).value();

    std::vector<Audio::Sound> effects;
    for (const auto& file : std::filesystem::directory_iterator(Files::locateAsset("Assets/Audio/SFX")))
        effects.push_back(audio.loadSound("Assets/Audio/SFX/" + file.path().filename().string()).value());
    EXPECT_THAT(effects, SizeIs(7));
    // Channels are kept once each, in case an effect has ended and a later one gets its channel.
    std::set<Audio::Channel> channels;
    for (const Audio::Sound effect : effects)
        channels.insert(audio.play(effect, {}).value());

    const auto isPlaying = [&](Audio::Channel channel) { return audio.isPlaying(channel); };
    // Without this check, effects that never started would pass the wait below at once.
    EXPECT_TRUE(std::ranges::any_of(channels, isPlaying));
    // Gives up after 1000 waits of 10ms, about ten seconds, so a channel that never ends fails the
    // test and does not hang it.
    for (int wait = 0; wait < 1000 && std::ranges::any_of(channels, isPlaying); ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(std::ranges::any_of(channels, isPlaying));
    EXPECT_TRUE(audio.isPlaying(music));

    EXPECT_EQ(audio.loadSound("Assets/none.wav"), std::nullopt);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("none.wav")));
}

TEST(MixerAudio, WithoutADeviceSaysSoOnceAndStaysSilent) {
    // Asked for a card that is not there, ALSA has much to say.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:NoSuchCard", 1);
    internal::CaptureStderr();
    FakeConsole console;
    MixerAudio audio(console);
    EXPECT_EQ(audio.loadSound("Assets/Audio/SFX/button.mp3"), std::nullopt);
    EXPECT_EQ(audio.loadStream("Assets/Audio/Music/mainMusic.mp3"), std::nullopt);
    audio.setPaused(true);
    // Shows that standard error works again after the device was tried. The exact match also
    // proves that nothing else reached it.
    std::fputs("heard again", stderr);
    EXPECT_EQ(internal::GetCapturedStderr(), "heard again");
    // Two failed loads and a pause add no lines to the one message.
    EXPECT_THAT(console.lines, SizeIs(1));
}

} // namespace
} // namespace Engine
