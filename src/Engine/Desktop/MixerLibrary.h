#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace Engine {

/// SDL's mixer, loaded when the first sound is and not at the start: it brings some fifty libraries of codecs,
/// synthesisers and sound servers with it, which would all be linked before the first frame.
struct MixerLibrary {
    /// Null if the library or one of its functions is not there. `error` then tells why.
    static std::unique_ptr<MixerLibrary> load(std::string& error);

    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_GetError) error = nullptr;
    decltype(&SDL_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quitMixer = nullptr;
    decltype(&Mix_LoadWAV) loadEffect = nullptr;
    decltype(&Mix_LoadMUS) loadStream = nullptr;
    decltype(&Mix_FreeChunk) freeEffect = nullptr;
    decltype(&Mix_FreeMusic) freeStream = nullptr;
    decltype(&Mix_FadeInMusic) fadeInStream = nullptr;
    decltype(&Mix_FadeInChannel) fadeInChannel = nullptr;
    decltype(&Mix_PlayChannel) playChannel = nullptr;
    decltype(&Mix_PlayingMusic) isStreamPlaying = nullptr;
    decltype(&Mix_Playing) isChannelPlaying = nullptr;
    decltype(&Mix_PauseMusic) pauseStream = nullptr;
    decltype(&Mix_Pause) pauseChannel = nullptr;
    decltype(&Mix_ResumeMusic) resumeStream = nullptr;
    decltype(&Mix_Resume) resumeChannel = nullptr;
};

} // namespace Engine
