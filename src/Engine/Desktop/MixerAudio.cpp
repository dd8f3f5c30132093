/*
 * Plays effects and streams through an SDL mixer library that is loaded at run time. The first
 * loadSound() or loadStream() opens the device, using the background load if one was started.
 * Loaded sounds stay in one list until the end, and a Sound is an index into it. play() and
 * isPlaying() use the mixer without a check, so they need a sound that was loaded before.
 */
#include "Engine/Desktop/MixerAudio.h"

#include "Engine/Desktop/MixerLibrary.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int channelCount = 32;
/// The mixer plays its stream apart from the numbered channels.
constexpr auto streamChannel = static_cast<Audio::Channel>(channelCount);

using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
using Stream = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

/// Each sound system that SDL tries in vain prints a page of its own, so the standard error is shut meanwhile.
bool openDeviceQuietly(const MixerLibrary& mix) {
    // The copy is what brings the standard error back afterwards. If it cannot be made, nothing is
    // redirected and the messages simply show.
    const int usual = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int nowhere = usual < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    const bool isOpen = mix.openAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) == 0;
    if (usual >= 0) {
        ::dup2(usual, STDERR_FILENO);
        ::close(usual);
    }
    return isOpen;
}

} // namespace

// Exists only once the device is open, so having one means that sound works.
struct MixerAudio::Mixer {
    std::unique_ptr<MixerLibrary> mix;
    std::vector<std::variant<Effect, Stream>> sounds;

    ~Mixer() {
        // The sounds are freed by the library's own functions, so they go while the mixer is still
        // open and the library still loaded; mix itself is destroyed after this body.
        sounds.clear();
        mix->closeAudio();
        mix->quitMixer();
        mix->quit();
    }
};

MixerAudio::MixerAudio(Console& console) : console_(console) {}

void MixerAudio::loadInTheBackground() {
    // Only the loader's own calls run there; everything else of the library is called from this thread.
    if (!hasTriedToOpen_ && !loading_.valid())
        loading_ = std::async(std::launch::async, &loadLibrary);
}

// Touches no member, so it can run on another thread. The error travels back in the result, and
// open() reports it on the caller's thread.
MixerAudio::Library MixerAudio::loadLibrary() {
    Library loaded;
    loaded.mix = MixerLibrary::load(loaded.error);
    return loaded;
}

// Defined here, where Mixer is a complete type. A background load that is still running is waited
// for.
MixerAudio::~MixerAudio() = default;

std::optional<Audio::Sound> MixerAudio::loadSound(const std::string& assetPath) {
    if (!open())
        return std::nullopt;
    const MixerLibrary& mix = *mixer_->mix;
    return keep(Effect(mix.loadEffect(Files::locateAsset(assetPath).c_str()), mix.freeEffect), assetPath);
}

std::optional<Audio::Sound> MixerAudio::loadStream(const std::string& assetPath) {
    if (!open())
        return std::nullopt;
    const MixerLibrary& mix = *mixer_->mix;
    return keep(Stream(mix.loadStream(Files::locateAsset(assetPath).c_str()), mix.freeStream), assetPath);
}

std::optional<Audio::Channel> MixerAudio::play(Sound sound, Playback playback) {
    const MixerLibrary& mix = *mixer_->mix;
    // at() throws for a Sound that was never handed out.
    const auto& loaded = mixer_->sounds.at(static_cast<std::size_t>(sound));
    const int repeats = playback.loops ? -1 : 0;
    // The mixer counts in whole milliseconds: half a second becomes 500, and anything under one
    // becomes 0, which means no fade.
    const int fadeIn = static_cast<int>(playback.fadeIn / 1ms);
    // Streams all report the one channel 32, just past the effects' 0 to 31.
    if (const auto* stream = std::get_if<Stream>(&loaded))
        return mix.fadeInStream(stream->get(), repeats, fadeIn) == 0 ? std::optional(streamChannel) : std::nullopt;

    constexpr int anyFree = -1;
    Mix_Chunk* effect = std::get<Effect>(loaded).get();
    const int channel =
        fadeIn > 0 ? mix.fadeInChannel(anyFree, effect, repeats, fadeIn) : mix.playChannel(anyFree, effect, repeats);
    // The mixer answers -1 when it cannot play, for instance when all 32 channels are busy.
    return channel < 0 ? std::nullopt : std::optional(static_cast<Channel>(channel));
}

bool MixerAudio::isPlaying(Channel channel) const {
    const MixerLibrary& mix = *mixer_->mix;
    return (channel == streamChannel ? mix.isStreamPlaying() : mix.isChannelPlaying(static_cast<int>(channel))) != 0;
}

void MixerAudio::setPaused(bool isPaused) {
    // System events can arrive before any sound was loaded, when there is nothing to pause.
    if (!mixer_)
        return;
    constexpr int everyChannel = -1;
    const MixerLibrary& mix = *mixer_->mix;
    if (isPaused) {
        // The stream is not among the numbered channels, so pausing all of those would leave it
        // playing.
        mix.pauseStream();
        mix.pauseChannel(everyChannel);
    } else {
        mix.resumeStream();
        mix.resumeChannel(everyChannel);
    }
}

bool MixerAudio::open() {
    // The device is tried once: after a failure, later loads return nothing without repeating the
    // message.
    if (std::exchange(hasTriedToOpen_, true))
        return mixer_ != nullptr;

    // get() waits if the background load has not finished yet.
    auto [mix, error] = loading_.valid() ? loading_.get() : loadLibrary();
    if (!mix) {
        console_.writeLine("Playing without sound: " + error);
        return false;
    }
    // Set before the device is opened, since SDL would otherwise catch the interrupt and
    // termination signals as it starts.
    mix->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!openDeviceQuietly(*mix)) {
        console_.writeLine(std::string("Playing without sound: ") + mix->error());
        // No Mixer exists yet whose destructor would do this. It follows the message, which still
        // needs SDL's error text.
        mix->quit();
        return false;
    }
    mix->allocateChannels(channelCount);
    mixer_ = std::make_unique<Mixer>(std::move(mix));
    return true;
}

template <class Loaded>
std::optional<Audio::Sound> MixerAudio::keep(Loaded loaded, const std::string& assetPath) {
    if (!loaded) {
        console_.writeLine("Cannot load " + assetPath + ": " + mixer_->mix->error());
        return std::nullopt;
    }
    mixer_->sounds.emplace_back(std::move(loaded));
    // Nothing is removed from the list while the mixer lives, so the index stays valid; the first
    // sound is 0.
    return static_cast<Sound>(mixer_->sounds.size() - 1);
}

} // namespace Engine
