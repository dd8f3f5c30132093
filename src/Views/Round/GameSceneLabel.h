#pragma once

#include "Views/ParentView.h"

namespace Views {

/// A frame with an icon over its left end, and a value in it.
class GameSceneLabel : public ParentView {
public:
    struct Params {
        std::string id;
        std::string value;
        std::string icon = "gameSceneCoin.png"; ///< In the game scene's folder.
        Size iconSize{24, 25};
    };

    GameSceneLabel(const Context& context, const Params& params);

    /// A long value is set smaller.
    void updateValue(std::string value);
    /// The middle of the room that the icon leaves, for whatever stands there in the place of a text.
    [[nodiscard]] Point valuePosition() const { return value_->position(); }

private:
    Text* value_ = nullptr;
    double room_ = 0;
};

} // namespace Views
