/*
 * Cuts a window of three neighbouring ranks out of the ranking and animates from one window to the
 * next. shown_ holds the window last displayed, and rows_[i] is the view that was given shown_[i].
 * After an exchange the views may stand in other slots than their index says; the next update
 * first calls placeRows to restore that match. Only then does it compare the old window with the
 * new one and start the transitions.
 */
#include "Components/UIComponents/RankIndicatorComponent.h"

#include "Data/Definitions/RoundEventData.h"

#include <algorithm>

namespace Components::UIComponents {
namespace {

constexpr std::string_view swapTag = "swap";
constexpr double frameLine = 2;

} // namespace

RankIndicatorComponent::RankIndicatorComponent(const Views::Context& context, const Models::InGameRankModel& rankModel,
                                               std::string mainPlayerId)
    : ParentView(context, {}, "rankWindow"), mainPlayerId_(std::move(mainPlayerId)), shown_(windowOf(rankModel)) {
    const Size frame{theme.rankIndicatorRectWidth, theme.rankIndicatorRectHeight};
    add<Image>({.path = paths.Game_Scene_Folder + "rankFrame.png", .size = frame});
    auto& inside = add<Group>();
    // Rows that move out past the frame's inner edge are cut off there.
    inside.setClip(Engine::Box::centered(frame).grown(-frameLine));
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        rows_[slot] = &inside.add<Views::RankIndicatorRowView>(ui, shown_[slot].rank, shown_[slot].player);
        rows_[slot]->setY(slotY(slot));
    }
    // The last row's gap is kept and handed to every later update of a row.
    nameGap_ = rows_.back()->firstGap();

    scope.listen([this](const EventData::Update_Rank& event) { update(windowOf(event.rankModel)); });
}

std::pair<int, int> RankIndicatorComponent::findPlayerRankAndColor(const Models::InGameRankModel& rankModel,
                                                                   std::string_view playerId) {
    const auto& rows = rankModel.rows();
    const auto row = std::ranges::find(rows, playerId, &Models::InGameRankModel::Row::playerId);
    if (row == rows.end())
        return {0, 0};
    // The rank is the position in the table, counted from 1, so 0 is free to mean that the player
    // was not found.
    return {static_cast<int>(row - rows.begin()) + 1, row->playerColor};
}

bool RankIndicatorComponent::Entry::isSamePlayer(const Entry& other) const {
    // An id alone does not tell placeholders apart, so they must have the same rank too.
    return player.playerId == other.player.playerId && (!player.isPlaceholder() || rank == other.rank);
}

RankIndicatorComponent::Window RankIndicatorComponent::windowOf(Models::InGameRankModel rankModel) const {
    constexpr int size = slotCount;
    // The model is taken by value, so the filling up changes only this copy.
    rankModel.fillUpTo(size);
    const int lastStart = static_cast<int>(rankModel.rows().size()) - size + 1;
    // The window starts one rank above the player, kept inside the table. Of 10 rows the last
    // start is 8: rank 5 shows 4 to 6, rank 1 shows 1 to 3 and rank 10 shows 8 to 10. A player not
    // found gives -1 and so the top three.
    int rank = std::clamp(findPlayerRankAndColor(rankModel, mainPlayerId_).first - 1, 1, lastStart);

    Window window;
    for (Entry& entry : window) {
        entry = {rank, rankModel.rows()[static_cast<std::size_t>(rank - 1)]};
        ++rank;
    }
    return window;
}

double RankIndicatorComponent::slotY(std::size_t slot) const {
    // Slot 1 lies at 0, with slots 0 and 2 one row height above and below.
    return (static_cast<double>(slot) - 1) * theme.rankIndicatorRowHeight;
}

/// Row by row in the order of the slots, wherever an exchange has left them.
void RankIndicatorComponent::placeRows() {
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        // A swap still running would go on moving the row after it has been placed.
        rows_[slot]->cancelTransitions(swapTag);
        rows_[slot]->setY(slotY(slot));
        rows_[slot]->setAlpha(1);
        rows_[slot]->update(shown_[slot].rank, shown_[slot].player, nameGap_);
    }
}

void RankIndicatorComponent::update(const Window& window) {
    // An event can come in the middle of an exchange. This ends it at the old window, which shown_
    // still holds.
    placeRows();

    const auto slotIn = [](const Window& among, const Entry& entry) {
        // Gives slotCount for an entry that is not in the window.
        return static_cast<std::size_t>(std::ranges::find_if(among, std::bind_front(&Entry::isSamePlayer, &entry)) -
                                        among.begin());
    };
    std::size_t vacated = 0;
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
        const Entry& entry = window[slot];
        const Engine::Transition toSlot{.time = 200ms, .y = slotY(slot), .tag = swapTag};
        if (const std::size_t from = slotIn(shown_, entry); from < slotCount) {
            rows_[from]->update(entry.rank, entry.player, nameGap_);
            rows_[from]->animate(toSlot);
            continue;
        }

        // Finds the next row whose player has left. Both windows have three entries, so with
        // distinct players as many leave as enter. From A, B, C to B, A, D, the first two rows
        // trade places and C's row becomes D's.
        while (slotIn(window, shown_.at(vacated)) < slotCount)
            ++vacated;
        auto* row = rows_[vacated++];
        const double below = 1.5 * theme.rankIndicatorRowHeight;
        row->update(entry.rank, entry.player, nameGap_);
        // The row sinks and fades out, turns opaque again while it is below, then rises to its
        // slot.
        row->animateInTurn({{.time = 200ms, .y = below, .alpha = 0, .tag = swapTag},
                            {.time = 50ms, .tag = swapTag, .onComplete = [row] { row->setAlpha(1); }},
                            toSlot});
    }
    // Only after the loop, which compares each entry with the old window.
    shown_ = window;
}

} // namespace Components::UIComponents
