#pragma once

#include "Views/Round/RankIndicatorRowView.h"

#include <array>

namespace Components::UIComponents {

/// The round's live leaderboard: the player and the two nearest in the ranking. When the order changes its rows slide
/// to their new places, and one whose player has dropped out goes down and comes back with the one who entered.
class RankIndicatorComponent : public Views::ParentView {
public:
    RankIndicatorComponent(const Views::Context& context, const Models::InGameRankModel& rankModel,
                           std::string mainPlayerId);

    /// Both are 0 for a player who is not in the table.
    static std::pair<int, int> findPlayerRankAndColor(const Models::InGameRankModel& rankModel,
                                                      std::string_view playerId);

private:
    static constexpr std::size_t slotCount = 3;

    struct Entry {
        int rank = 0;
        Models::InGameRankModel::Row player;

        [[nodiscard]] bool isSamePlayer(const Entry& other) const;
    };
    using Window = std::array<Entry, slotCount>;

    [[nodiscard]] Window windowOf(Models::InGameRankModel rankModel) const;
    [[nodiscard]] double slotY(std::size_t slot) const;
    void placeRows();
    void update(const Window& window);

    std::string mainPlayerId_;
    std::array<Views::RankIndicatorRowView*, slotCount> rows_{};
    Window shown_;
    double nameGap_ = 0;
};

} // namespace Components::UIComponents
