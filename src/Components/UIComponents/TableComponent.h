#pragma once

#include "Utils/ToolBox/TableTools.h"
#include "Views/ParentView.h"

namespace Engine {
class TableView;
}

namespace Components::UIComponents {

/// A scrolling table: a title row, and under it rows of two or three texts, the first column on the right.
class TableComponent : public Views::ParentView {
public:
    struct Params {
        std::string id;
        Utils::ToolBox::TableTools::TableColumns data; ///< Made into texts as each row is drawn.
        std::string header;
        double width = 0;
        std::optional<int> numberOfVisibleRows; ///< The title row included.
        double height = 0;                      ///< Without numberOfVisibleRows.
        Point at;
        double rowHeight = 30;
        double backHeight = 0;
        std::string categoryBackgroundImage;
        std::string rowBackgroundImage;
        int highlightRow = 0; ///< Counted from 1.
        bool isLocked = false;
        std::string icon;
        /// For a tap anywhere on a row, with the row's first value.
        std::function<void(const TouchEvent& tap, const std::string& value)> onIconTouched;
    };

    TableComponent(const Views::Context& context, const Params& params);

    /// Scrolls this many rows out at the top, as far as the rows reach.
    void scrollToSpecificData(double rows);
    void deleteAllRows();

private:
    Engine::TableView& buildList();
    void drawHeader(Group& row) const;
    void drawRow(Group& row, std::size_t index) const;
    Text& addCell(Group& row, std::size_t column, std::size_t index, double room) const;
    [[nodiscard]] bool isHighlighted(std::size_t index) const;

    Params params_;
    Engine::TableView& list_;
};

} // namespace Components::UIComponents
