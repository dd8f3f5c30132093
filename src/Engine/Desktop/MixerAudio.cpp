#include "Engine/Desktop/MixerAudio.h"

#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

struct Free {
    void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
};
using Effect = std::unique_ptr<Mix_Chunk, Free>;
using Stream = std::unique_ptr<Mix_Music, Free>;

/// Each sound system that SDL tries in vain prints a page of its own, so the standard error is shut meanwhile.
bool openDeviceQuietly() {
    const int usual = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int nowhere = usual < 0 ? -1 : ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    const bool isOpen = Mix_OpenAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, samplesPerBuffer) == 0;
    if (usual >= 0) {
        ::dup2(usual, STDERR_FILENO);
        ::close(usual);
    }
    return isOpen;
}

} // namespace

struct MixerAudio::Mixer {
    std::vector<std::variant<Effect, Stream>> sounds;

    ~Mixer() {
        sounds.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
};

MixerAudio::MixerAudio(Console& console) : console_(console) {}

MixerAudio::~MixerAudio() = default;

std::optional<Audio::Sound> MixerAudio::loadSound(const std::string& assetPath) {
    return open() ? keep(Effect(Mix_LoadWAV(Files::locateAsset(assetPath).c_str())), assetPath) : std::nullopt;
}

std::optional<Audio::Sound> MixerAudio::loadStream(const std::string& assetPath) {
    return open() ? keep(Stream(Mix_LoadMUS(Files::locateAsset(assetPath).c_str())), assetPath) : std::nullopt;
}

std::optional<Audio::Channel> MixerAudio::play(Sound sound, Playback playback) {
    const auto& loaded = mixer_->sounds.at(static_cast<std::size_t>(sound));
    const int repeats = playback.loops ? -1 : 0;
    const int fadeIn = static_cast<int>(playback.fadeIn / 1ms);
    if (const auto* stream = std::get_if<Stream>(&loaded))
        return Mix_FadeInMusic(stream->get(), repeats, fadeIn) == 0 ? std::optional(streamChannel) : std::nullopt;

    constexpr int anyFree = -1;
    Mix_Chunk* effect = std::get<Effect>(loaded).get();
    const int channel =
        fadeIn > 0 ? Mix_FadeInChannel(anyFree, effect, repeats, fadeIn) : Mix_PlayChannel(anyFree, effect, repeats);
    return channel < 0 ? std::nullopt : std::optional(static_cast<Channel>(channel));
}

bool MixerAudio::isPlaying(Channel channel) const {
    return (channel == streamChannel ? Mix_PlayingMusic() : Mix_Playing(static_cast<int>(channel))) != 0;
}

void MixerAudio::setPaused(bool isPaused) {
    if (!mixer_)
        return;
    constexpr int everyChannel = -1;
    if (isPaused) {
        Mix_PauseMusic();
        Mix_Pause(everyChannel);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(everyChannel);
    }
}

bool MixerAudio::open() {
    if (std::exchange(hasTriedToOpen_, true))
        return mixer_ != nullptr;

    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!openDeviceQuietly()) {
        console_.writeLine(std::string("Playing without sound: ") + Mix_GetError());
        SDL_Quit();
        return false;
    }
    Mix_AllocateChannels(channelCount);
    mixer_ = std::make_unique<Mixer>();
    return true;
}

template <class Loaded>
std::optional<Audio::Sound> MixerAudio::keep(Loaded loaded, const std::string& assetPath) {
    if (!loaded) {
        console_.writeLine("Cannot load " + assetPath + ": " + Mix_GetError());
        return std::nullopt;
    }
    mixer_->sounds.emplace_back(std::move(loaded));
    return static_cast<Sound>(mixer_->sounds.size() - 1);
}

} // namespace Engine
