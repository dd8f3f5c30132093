#pragma once

#include <string_view>

/// The files of the sound effects folder.
namespace Data::SFXData {

/// A sound effect, known by its file.
struct Effect {
    std::string_view file;
};

inline constexpr Effect button{"button.mp3"};
inline constexpr Effect correctWord{"correctWord.mp3"};
inline constexpr Effect wrongWord{"wrongWord.mp3"};
inline constexpr Effect punchCell{"punchCell.wav"};
inline constexpr Effect timeTick{"timeTick.mp3"};
inline constexpr Effect rotateCell{"rotateCell.wav"};
inline constexpr Effect validWordSelection{"validWordSelection.wav"};

} // namespace Data::SFXData
