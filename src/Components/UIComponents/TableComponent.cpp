/*
 * Feeds a scrolling list from a copy of the parameters. The list calls back to draw the title and
 * each row, and to report taps, so what it shows is read from params_ at that time and not from
 * the constructor's argument. Within a row the outer columns are placed first, and the middle one
 * gets a width that fits between them. Texts go through addCell, which shrinks them to their room.
 */
#include "Components/UIComponents/TableComponent.h"

#include "Engine/Widgets/TableView.h"
#include "Utils/ToolBox/StringTools.h"
#include "Views/FitText.h"

#include <algorithm>

namespace Components::UIComponents {
namespace {

constexpr double sideMargin = 10;
constexpr double gap = 5;

} // namespace

// params_ has to be declared before list_, because buildList already reads it while the members
// are being initialized.
TableComponent::TableComponent(const Views::Context& context, const Params& params)
    : ParentView(context, params.at, params.id), params_(params), list_(buildList()) {
    Engine::require(params.data.columnCount() == 2 || params.data.columnCount() == 3,
                    "A table needs two or three columns.");
    // Rows come only after the column check, as drawing them relies on two or three columns.
    list_.insertRows(params.data.rowCount());
}

void TableComponent::scrollToSpecificData(double rows) {
    // The content moves up, hence the minus: 3 rows of 30 scroll to -90. A fraction of a row is
    // possible.
    list_.scrollToY(-rows * params_.rowHeight, 600ms);
}

void TableComponent::deleteAllRows() {
    list_.deleteAllRows();
}

Engine::TableView& TableComponent::buildList() {
    const auto tap = [this](std::size_t index, const TouchEvent& event) {
        // Column 0 holds the row's first value, whichever part of the row was tapped.
        if (params_.onIconTouched)
            params_.onIconTouched(event, params_.data.cell(0, index));
    };
    // A row count wins over the plain height: 6 rows of 30 make 180, of which the title takes one.
    const double height =
        params_.numberOfVisibleRows ? *params_.numberOfVisibleRows * params_.rowHeight : params_.height;
    return add<Engine::TableView>({.size = {params_.width, height},
                                   .rowHeight = params_.rowHeight,
                                   // A sideways swipe is meant for the pages that the table lies on.
                                   .scrolling = {.isLocked = params_.isLocked,
                                                 .bounces = false,
                                                 .friction = 5,
                                                 .maxVelocity = 2,
                                                 .leavesSidewaysSwipes = true},
                                   .onCategoryRender = [this](Group& row) { drawHeader(row); },
                                   .onRowRender = [this](Group& row, std::size_t index) { drawRow(row, index); },
                                   .onRowTap = tap});
}

void TableComponent::drawHeader(Group& row) const {
    const Point center{params_.width / 2, params_.rowHeight / 2 - 1};
    row.add<Image>(
        {.path = params_.categoryBackgroundImage, .size = {params_.width, params_.backHeight}, .at = center});
    row.add<Text>({.text = convertEnglishNumberToPersian(params_.header),
                   .font = theme.fontSet.normal,
                   .size = theme.fontSizeSet.medium,
                   .color = theme.tableFontColor,
                   .at = center,
                   .maxWidth = params_.width - gap});
}

void TableComponent::drawRow(Group& row, std::size_t index) const {
    const double width = params_.width;
    const Point center{width / 2, params_.rowHeight / 2};
    const bool hasMiddle = params_.data.columnCount() == 3;
    const double iconSize = params_.rowHeight * theme.tableComponentIconSizeRatio;
    // Without an icon no room is set aside, and the widths below need no separate case.
    const double iconRoom = params_.icon.empty() ? 0 : iconSize + gap;
    row.add<Image>({.path = params_.rowBackgroundImage, .size = {width, params_.backHeight}, .at = center});
    if (isHighlighted(index)) {
        // The theme's bold and normal fonts may be one and the same, and a point more in size is not seen.
        row.add<Rect>({.size = {width - 2, params_.backHeight - 4},
                       .at = center,
                       .cornerRadius = 6,
                       .fill = theme.colorSet.white.withAlpha(0.12),
                       .stroke = {1.2, theme.colorSet.Cf7d15c}});
    }

    // The numbers take what they need, and the word or the name gets the rest.
    const double numberRoom = width / 4;
    // The last column stands at the left and goes first, because the others' room depends on its
    // right edge.
    Text& last = addCell(row, params_.data.columnCount() - 1, index, numberRoom);
    last.setLeft(sideMargin);
    // Of two columns the first gets all that is left. With a width of 300, no icon and the last
    // text ending at 50, that is 300 - 10 - 5 - 50 = 235.
    Text& first = addCell(row, 0, index, hasMiddle ? numberRoom : width - sideMargin - iconRoom - gap - last.right());
    first.setRight(width - sideMargin);
    // The middle text is centred, so the narrower side sets its half width. With the centre at
    // 150, the last text ending at 60, the first starting at 250 and no icon, it gets 2 * (90 - 5)
    // = 170.
    if (hasMiddle)
        addCell(row, 1, index, 2 * (std::min(center.x - last.right(), first.left() - iconRoom - center.x) - gap));
    if (!params_.icon.empty())
        row.add<Image>({.path = params_.icon, .size = Size::square(iconSize), .at = center})
            .setRight(first.left() - gap);
}

Engine::Text& TableComponent::addCell(Group& row, std::size_t column, std::size_t index, double room) const {
    Text& cell = row.add<Text>({.text = convertEnglishNumberToPersian(params_.data.cell(column, index)),
                                .font = isHighlighted(index) ? theme.fontSet.bold : theme.fontSet.normal,
                                .size = isHighlighted(index) ? theme.fontSizeSet.medium : theme.fontSizeSet.normal,
                                .color = theme.tableFontColor,
                                .at = {params_.width / 2, params_.rowHeight / 2}});
    // The very small size is passed as the limit for the shrinking.
    return Views::fitText(cell, room, theme.fontSizeSet.verySmall);
}

bool TableComponent::isHighlighted(std::size_t index) const {
    // The index counts from 0 and highlightRow from 1, so its default of 0 matches no row.
    return static_cast<int>(index) + 1 == params_.highlightRow;
}

} // namespace Components::UIComponents
