#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "board/rules/TilePos.h"

namespace lantern {

/// The tiles in play by position, walked in slot order. That order decides which pair a hint shows: a removal leaves a
/// hole, and an insertion fills the hole made last before it opens a new slot.
template <class Tile>
class BoardMap {
public:
    struct Entry {
        TilePos pos;
        Tile tile;
    };

    /// Skips the holes. Stays valid across Remove, but not across Insert or Clear.
    class Iterator {
    public:
        Iterator(const BoardMap& board, std::size_t slot) : _board(&board), _slot(slot) { SkipHoles(); }

        const Entry& operator*() const { return *_board->_slots[_slot]; }
        const Entry* operator->() const { return &**this; }
        bool operator==(const Iterator&) const = default;

        Iterator& operator++() {
            ++_slot;
            SkipHoles();
            return *this;
        }

    private:
        void SkipHoles() {
            while (_slot < _board->_slots.size() && !_board->_slots[_slot]) ++_slot;
        }

        const BoardMap* _board;
        std::size_t _slot;
    };

    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, _slots.size()}; }
    std::size_t size() const { return _slots.size() - _holes.size(); }
    bool empty() const { return size() == 0; }

    /// Throws std::invalid_argument when the position is taken.
    void Insert(TilePos pos, Tile tile) {
        if (Contains(pos)) throw std::invalid_argument("Two tiles cannot share a position");
        if (_holes.empty()) {
            _slots.push_back(Entry{pos, std::move(tile)});
            return;
        }
        _slots[_holes.back()] = Entry{pos, std::move(tile)};
        _holes.pop_back();
    }

    /// False when nothing lay there.
    bool Remove(TilePos pos) {
        const auto slot = SlotOf(pos);
        if (!slot) return false;
        _slots[*slot].reset();
        _holes.push_back(*slot);
        return true;
    }

    void Clear() {
        _slots.clear();
        _holes.clear();
    }

    bool Contains(TilePos pos) const { return SlotOf(pos).has_value(); }

    /// Null when nothing lies there.
    const Tile* Find(TilePos pos) const {
        const auto slot = SlotOf(pos);
        return slot ? &_slots[*slot]->tile : nullptr;
    }

    std::vector<TilePos> Positions() const { return Collect(&Entry::pos); }
    std::vector<Tile> Tiles() const { return Collect(&Entry::tile); }

private:
    std::optional<std::size_t> SlotOf(TilePos pos) const {
        for (std::size_t slot = 0; slot < _slots.size(); ++slot) {
            if (_slots[slot] && _slots[slot]->pos == pos) return slot;
        }
        return std::nullopt;
    }

    template <class Field>
    std::vector<Field> Collect(Field Entry::* field) const {
        std::vector<Field> fields;
        fields.reserve(size());
        for (const Entry& entry : *this) fields.push_back(entry.*field);
        return fields;
    }

    std::vector<std::optional<Entry>> _slots;
    std::vector<std::size_t> _holes;
};

}  // namespace lantern
