/*
 * Binds SDL's mixer at run time: the library is opened by file name and each function is looked up
 * by its symbol into a table of pointers. The table is handed out only when every lookup
 * succeeded, so its holder can call through it without testing members for null. Otherwise the
 * caller gets null and a reason in `error`.
 */
#include "Engine/Desktop/MixerLibrary.h"

#include <dlfcn.h>

namespace Engine {
namespace {

/// By the name that its package installs for running programs, without the development files.
constexpr auto fileName = "libSDL2_mixer-2.0.so.0";

// The pointer's type comes from the member passed in, and the cast accepts whatever the symbol is.
// The compiler cannot notice a name paired with the wrong member.
template <class Function>
bool find(void* library, const char* name, Function& function, std::string& missing) {
    // The mixer's own dependency on SDL answers for SDL's functions.
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && missing.empty())
        missing = name;
    return function != nullptr;
}

} // namespace

std::unique_ptr<MixerLibrary> MixerLibrary::load(std::string& error) {
    // It stays loaded for the rest of the run, as a linked library would.
    void* library = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // dlerror describes the latest failure and then clears it, so it is read before any other
        // call to the dynamic linker.
        error = dlerror();
        return nullptr;
    }
    auto mixer = std::make_unique<MixerLibrary>();
    std::string missing;
    // The chain stops at the first function that is not found, so `missing` holds that one name
    // and the members after it stay null.
    const bool hasAll =
        find(library, "SDL_SetHint", mixer->setHint, missing) && find(library, "SDL_GetError", mixer->error, missing) &&
        find(library, "SDL_Quit", mixer->quit, missing) && find(library, "Mix_OpenAudio", mixer->openAudio, missing) &&
        find(library, "Mix_AllocateChannels", mixer->allocateChannels, missing) &&
        find(library, "Mix_CloseAudio", mixer->closeAudio, missing) &&
        find(library, "Mix_Quit", mixer->quitMixer, missing) &&
        find(library, "Mix_LoadWAV", mixer->loadEffect, missing) &&
        find(library, "Mix_LoadMUS", mixer->loadStream, missing) &&
        find(library, "Mix_FreeChunk", mixer->freeEffect, missing) &&
        find(library, "Mix_FreeMusic", mixer->freeStream, missing) &&
        find(library, "Mix_FadeInMusic", mixer->fadeInStream, missing) &&
        find(library, "Mix_FadeInChannel", mixer->fadeInChannel, missing) &&
        find(library, "Mix_PlayChannel", mixer->playChannel, missing) &&
        find(library, "Mix_PlayingMusic", mixer->isStreamPlaying, missing) &&
        find(library, "Mix_Playing", mixer->isChannelPlaying, missing) &&
        find(library, "Mix_PauseMusic", mixer->pauseStream, missing) &&
        find(library, "Mix_Pause", mixer->pauseChannel, missing) &&
        find(library, "Mix_ResumeMusic", mixer->resumeStream, missing) &&
        find(library, "Mix_Resume", mixer->resumeChannel, missing);
    if (!hasAll) {
        error = std::string(fileName) + " lacks " + missing;
        return nullptr;
    }
    return mixer;
}

} // namespace Engine
