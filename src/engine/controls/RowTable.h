#pragma once

#include <optional>
#include <vector>

namespace lantern {

/// Where the rows of a list lie, from the top of the first. A row that has not been measured is taken to be as high as
/// the first that was.
class RowTable {
public:
    /// Rows that stay keep their measures.
    void Reset(int count, float spacing);
    void SetHeight(int row, float height);

    int Count() const { return static_cast<int>(_heights.size()); }
    float Top(int row) const { return _tops.at(row); }
    float Height(int row) const { return _heights.at(row).value_or(_guess.value_or(kFirstGuess)); }
    float TotalHeight() const { return _heights.empty() ? 0 : _tops.back() + Height(Count() - 1); }
    /// The row that holds that depth, or the nearest. There must be one.
    int RowAt(float depth) const;

private:
    static constexpr float kFirstGuess = 100;

    void Stack();

    std::vector<std::optional<float>> _heights;
    std::vector<float> _tops;
    std::optional<float> _guess;
    float _spacing = 0;
};

}  // namespace lantern
