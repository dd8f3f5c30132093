#pragma once

#include "Data/Definitions/RoundEventData.h"
#include "Views/ParentView.h"

namespace Managers {
class WordManager;
}

namespace Views {

/// The result's second page: the player's own words beside all that were found. A tap on one asks what it means.
class GameResultWordsView : public ParentView {
public:
    struct Params {
        const EventData::Game_Finished& result;
        Managers::WordManager& words;
        std::function<void()> onConfirm;
    };

    GameResultWordsView(const Context& context, const Params& params);

private:
    using WordList = std::vector<EventData::Game_Finished::Word>;

    [[nodiscard]] double heightAt(double ratio) const { return ui.screen().height * (ratio - 0.5); }
    DisplayObject& buildList(const std::string& listId, const std::string& header, const WordList& list);

    Managers::WordManager& words_;
};

} // namespace Views
