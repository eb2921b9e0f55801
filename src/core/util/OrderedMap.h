#pragma once

// A map that keeps its entries in the order they were added, for JSON objects and the dictionaries read from them.

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <nlohmann/ordered_map.hpp>

#include "core/util/JsonFwd.h"

namespace lantern {

namespace detail {

/// Lets a text-keyed map be searched with any text, without making a `std::string` of it first.
template <class Key>
struct OrderedMapHash : std::hash<Key> {};

template <>
struct OrderedMapHash<std::string> : std::hash<std::string_view> {
    using is_transparent = void;
};

}  // namespace detail

/// Entries stand in a vector in the order they were added, as the library's own ordered map keeps them, and beside it
/// a hash of their keys finds each one at once: searching the vector would make an object of n members cost n² to
/// read, which a hostile answer or file of a megabyte turns into a freeze of many seconds. Small maps, which are most,
/// are searched in place and carry no hash. Erasing moves the entries behind, so it costs the size of the map.
template <class Key, class T, class IgnoredLess, class Allocator>
class OrderedMap : public nlohmann::ordered_map<Key, T, IgnoredLess, Allocator> {
    using Base = nlohmann::ordered_map<Key, T, IgnoredLess, Allocator>;

    /// Other key types that find an entry: texts for a text-keyed map.
    template <class K>
    static constexpr bool kUsable = nlohmann::detail::is_usable_as_key_type<typename Base::key_compare, Key, K>::value;

public:
    using typename Base::const_iterator;
    using typename Base::iterator;
    using typename Base::key_type;
    using typename Base::size_type;
    using typename Base::value_type;

    /// Up to this size a search in place is faster than a hash.
    static constexpr size_type kSearchedInPlace = 8;

    OrderedMap() = default;
    explicit OrderedMap(const Allocator& allocator) : Base(allocator) {}
    template <class It>
    OrderedMap(It first, It last, const Allocator& allocator = Allocator()) : Base(allocator) {
        insert(first, last);
    }
    OrderedMap(std::initializer_list<value_type> entries, const Allocator& allocator = Allocator()) : Base(allocator) {
        insert(entries.begin(), entries.end());
    }

    std::pair<iterator, bool> emplace(const key_type& key, T&& value) { return Place(key, std::move(value)); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        return Place(std::forward<K>(key), std::move(value));
    }

    T& operator[](const key_type& key) { return Place(key, T{}).first->second; }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    T& operator[](K&& key) {
        return Place(std::forward<K>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    const T& operator[](K&& key) const {
        return at(key);
    }

    T& at(const key_type& key) { return Existing(find(key)); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    T& at(K&& key) {
        return Existing(find(key));
    }
    const T& at(const key_type& key) const { return Existing(find(key)); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    const T& at(K&& key) const {
        return Existing(find(key));
    }

    iterator find(const key_type& key) { return At(Position(key)); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    iterator find(K&& key) {
        return At(Position(key));
    }
    const_iterator find(const key_type& key) const { return At(Position(key)); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    const_iterator find(K&& key) const {
        return At(Position(key));
    }

    size_type count(const key_type& key) const { return Position(key) ? 1 : 0; }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    size_type count(K&& key) const {
        return Position(key) ? 1 : 0;
    }

    std::pair<iterator, bool> insert(value_type&& entry) { return Place(entry.first, std::move(entry.second)); }
    std::pair<iterator, bool> insert(const value_type& entry) { return Place(entry.first, T(entry.second)); }
    template <class It, class = typename Base::template require_input_iter<It>>
    void insert(It first, It last) {
        for (; first != last; ++first) insert(*first);
    }

    size_type erase(const key_type& key) { return EraseKey(key); }
    template <class K, std::enable_if_t<kUsable<K>, int> = 0>
    size_type erase(K&& key) {
        return EraseKey(key);
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(iterator first, iterator last) {
        const iterator next = Base::erase(first, last);
        Reindex();
        return next;
    }

    void clear() noexcept {
        Base::clear();
        _positions.clear();
    }

private:
    template <class K>
    std::optional<size_type> Position(const K& key) const {
        if (this->size() <= kSearchedInPlace) {
            for (size_type position = 0; position < this->size(); ++position) {
                if (std::equal_to<>{}(Entry(position).first, key)) return position;
            }
            return std::nullopt;
        }
        const auto found = Find(key);
        return found == _positions.end() ? std::nullopt : std::optional(found->second);
    }

    template <class K>
    auto Find(const K& key) const {
        if constexpr (requires { _positions.find(key); }) {
            return _positions.find(key);
        } else {
            return _positions.find(key_type(key));
        }
    }

    template <class K>
    std::pair<iterator, bool> Place(K&& key, T&& value) {
        if (const auto position = Position(key)) return {this->begin() + *position, false};
        Base::Container::emplace_back(std::forward<K>(key), std::move(value));
        if (this->size() == kSearchedInPlace + 1) {
            Reindex();
        } else if (this->size() > kSearchedInPlace) {
            _positions.emplace(this->back().first, this->size() - 1);
        }
        return {std::prev(this->end()), true};
    }

    template <class K>
    size_type EraseKey(const K& key) {
        const auto position = Position(key);
        if (!position) return 0;
        erase(this->begin() + *position);
        return 1;
    }

    void Reindex() {
        _positions.clear();
        if (this->size() <= kSearchedInPlace) return;
        _positions.reserve(this->size());
        for (size_type position = 0; position < this->size(); ++position)
            _positions.emplace(Entry(position).first, position);
    }

    iterator At(std::optional<size_type> position) { return position ? this->begin() + *position : this->end(); }
    const_iterator At(std::optional<size_type> position) const {
        return position ? this->begin() + *position : this->end();
    }

    template <class It>
    auto& Existing(It found) const {
        if (found == this->end()) throw std::out_of_range("key not found");
        return found->second;
    }

    const value_type& Entry(size_type position) const { return *(this->begin() + position); }

    std::unordered_map<Key, size_type, detail::OrderedMapHash<Key>, std::equal_to<>> _positions;
};

}  // namespace lantern
