#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/tables/TemplateTable.h"

namespace lantern {

/// Reads a table file: CR LF lines, three of them header, then rows of cells between '|'. A line that starts with
/// "|", "//" or "##" is a comment. A row that is short, does not parse or repeats an id is logged and left out.
class TemplateParser {
public:
    template <class Row>
    static TemplateTable<Row> Parse(std::string_view name, std::string_view text) {
        TemplateTable<Row> table;
        for (const Line& line : DataLines(text)) {
            Row row;
            if (const char* fault = Fill(row, line.cells)) {
                LogSkipped(name, line, fault);
            } else if (!table.Add(std::move(row))) {
                LogSkipped(name, line, "its id is taken");
            }
        }
        return table;
    }

private:
    struct Line {
        size_t number;
        std::vector<std::string_view> cells;
    };

    /// Gives what is wrong with the cells, or null.
    template <class Row>
    static const char* Fill(Row& row, const std::vector<std::string_view>& cells) {
        if (cells.size() < std::tuple_size_v<decltype(row.Columns())>) return "it has too few cells";
        auto cell = cells.begin();
        const bool parsed = std::apply([&](auto&... field) { return (Read(*cell++, field) && ...); }, row.Columns());
        return parsed ? nullptr : "a cell does not parse";
    }

    static std::vector<Line> DataLines(std::string_view text);
    static void LogSkipped(std::string_view name, const Line& line, std::string_view fault);
    static bool Read(std::string_view cell, int& field);
    static bool Read(std::string_view cell, bool& field);
    static bool Read(std::string_view cell, std::string& field);
    static bool Read(std::string_view cell, std::vector<float>& field);
};

}  // namespace lantern
