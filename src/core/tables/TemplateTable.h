#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// The rows of one table: looked up by id, and walked in the order of the file.
template <class Row>
class TemplateTable {
public:
    /// False, and nothing is added, when a row has that id already.
    bool Add(Row row) {
        if (!_positions.emplace(KeyOf(row.id), _rows.size()).second) return false;
        _rows.push_back(std::move(row));
        return true;
    }

    /// The row of that id, given as a number or as text; null when there is none.
    const Row* Find(const auto& id) const {
        const auto found = _positions.find(KeyOf(id));
        return found == _positions.end() ? nullptr : &_rows[found->second];
    }

    /// Like `Find`, but throws `std::out_of_range` when there is no such row.
    const Row& At(const auto& id) const {
        if (const Row* row = Find(id)) return *row;
        throw std::out_of_range("the table has no row \"" + KeyOf(id) + "\"");
    }

    int Count() const { return static_cast<int>(_rows.size()); }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    static std::string KeyOf(int id) { return std::to_string(id); }
    static std::string KeyOf(std::string_view id) { return std::string(id); }

    std::vector<Row> _rows;
    std::map<std::string, size_t> _positions;
};

}  // namespace lantern
