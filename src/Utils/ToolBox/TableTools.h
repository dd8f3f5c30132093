#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Utils::ToolBox::TableTools {

inline std::string cellText(std::string value) {
    return value;
}

inline std::string cellText(int value) {
    return std::to_string(value);
}

template <class Value>
std::string cellText(const std::optional<Value>& value) {
    return value ? cellText(*value) : std::string();
}

/// A table's texts, column by column. A row's texts are made only when they are asked for, so that a long list costs
/// what its rows on the screen do.
class TableColumns {
public:
    /// Texts that are ready.
    TableColumns(std::initializer_list<std::vector<std::string>> columns)
        : TableColumns(std::make_shared<const std::vector<std::vector<std::string>>>(columns)) {}

    /// One column for each field of the rows, which the table keeps.
    template <class Rows, class... Fields>
    requires(sizeof...(Fields) > 0) TableColumns(Rows rows, Fields... fields)
        : columnCount_(sizeof...(Fields)), rowCount_(rows.size()),
          cell_([rows = std::make_shared<const Rows>(std::move(rows)), fields...](std::size_t column, std::size_t row) {
              const auto& record = (*rows)[row];
              std::string text;
              std::size_t index = 0;
              ((index++ == column ? void(text = cellText(std::invoke(fields, record))) : void()), ...);
              return text;
          }) {}

    [[nodiscard]] std::size_t columnCount() const { return columnCount_; }
    [[nodiscard]] std::size_t rowCount() const { return rowCount_; }
    /// Counted from 0; empty beyond the rows, and where a row lacks the field.
    [[nodiscard]] std::string cell(std::size_t column, std::size_t row) const {
        return column < columnCount_ && row < rowCount_ ? cell_(column, row) : std::string();
    }

private:
    explicit TableColumns(const std::shared_ptr<const std::vector<std::vector<std::string>>>& columns)
        : columnCount_(columns->size()), rowCount_(columns->empty() ? 0 : columns->front().size()),
          cell_([columns](std::size_t column, std::size_t row) {
              const auto& texts = (*columns)[column];
              return row < texts.size() ? texts[row] : std::string();
          }) {}

    std::size_t columnCount_;
    std::size_t rowCount_;
    std::function<std::string(std::size_t column, std::size_t row)> cell_;
};

/// `getTableColumnsData(words, &Word::text, &Word::score)`. A row that lacks a field gets an empty cell, so that the
/// columns stay in step.
template <class Rows, class... Fields>
TableColumns getTableColumnsData(Rows rows, Fields... fields) {
    return {std::move(rows), fields...};
}

} // namespace Utils::ToolBox::TableTools
