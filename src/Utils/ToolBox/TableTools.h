#pragma once

#include <functional>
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

/// One column of texts for each field: `getTableColumnsData(words, &Word::text, &Word::score)`. A row that lacks a
/// field gets an empty cell, so that the columns stay in step.
template <class Rows, class... Fields>
std::vector<std::vector<std::string>> getTableColumnsData(const Rows& rows, Fields... fields) {
    const auto columnOf = [&rows](auto field) {
        std::vector<std::string> column;
        column.reserve(rows.size());
        for (const auto& row : rows)
            column.push_back(cellText(std::invoke(field, row)));
        return column;
    };
    return {columnOf(fields)...};
}

} // namespace Utils::ToolBox::TableTools
