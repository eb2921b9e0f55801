#pragma once

// A map that keeps its entries in the order they were added, for JSON objects and the dictionaries read from them.

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <tsl/ordered_set.h>

#include "core/util/JsonFwd.h"

namespace lantern {

namespace detail {

/// What finds an entry: any text for a text-keyed map, without making a `std::string` of it first.
template <class Key>
using LookupKey = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

/// One entry. The JSON library writes a member's value through its iterators, which give entries as constants so
/// that no key can change under the hash; the value is therefore mutable, and the key is not.
template <class Key, class T>
struct OrderedEntry {
    using first_type = Key;
    using second_type = T;

    template <class K, class V>
    OrderedEntry(K&& key, V&& value) : first(std::forward<K>(key)), second(std::forward<V>(value)) {}

    /// Other maps take entries as pairs, as when a member is copied into another kind of JSON.
    template <class K, class V>
    operator std::pair<K, V>() const {
        return {first, second};
    }

    friend bool operator==(const OrderedEntry&, const OrderedEntry&) = default;

    Key first;
    mutable T second;
};

/// Hashes entries by their keys alone.
template <class Key, class T>
struct OrderedEntryHash {
    using Lookup = LookupKey<Key>;

    std::size_t operator()(const OrderedEntry<Key, T>& entry) const { return std::hash<Lookup>{}(entry.first); }
    std::size_t operator()(const Lookup& key) const { return std::hash<Lookup>{}(key); }
};

/// Compares entries by their keys alone.
template <class Key, class T>
struct OrderedEntryEqual {
    using is_transparent = void;
    using Entry = OrderedEntry<Key, T>;
    using Lookup = LookupKey<Key>;

    bool operator()(const Entry& one, const Entry& other) const { return one.first == other.first; }
    bool operator()(const Lookup& wanted, const Entry& stored) const { return wanted == Lookup(stored.first); }
};

}  // namespace detail

/// The library's insertion-ordered hash set holds the entries, so that an object of n members costs n to read, not n²
/// as a search of each new key among the others would: a hostile answer or file of a megabyte would freeze the game
/// for many seconds. This class only gives that set the face of a map, which the JSON library asks for; whatever it
/// does not declare fails to compile instead of passing the set by. Erasing keeps the order, so it costs the size of
/// the map.
template <class Key, class T, class IgnoredLess, class Allocator>
class OrderedMap {
    using Entry = detail::OrderedEntry<Key, T>;
    using Entries = tsl::ordered_set<Entry, detail::OrderedEntryHash<Key, T>, detail::OrderedEntryEqual<Key, T>,
                                     typename std::allocator_traits<Allocator>::template rebind_alloc<Entry>>;
    using Lookup = detail::LookupKey<Key>;

public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = Entry;
    /// Tells the JSON library that any text finds a member.
    using key_compare = std::equal_to<>;
    using size_type = typename Entries::size_type;
    using difference_type = typename Entries::difference_type;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    template <class It>
    OrderedMap(It first, It last) {
        insert(first, last);
    }

    iterator begin() noexcept { return _entries.begin(); }
    const_iterator begin() const noexcept { return _entries.begin(); }
    const_iterator cbegin() const noexcept { return _entries.cbegin(); }
    iterator end() noexcept { return _entries.end(); }
    const_iterator end() const noexcept { return _entries.end(); }
    const_iterator cend() const noexcept { return _entries.cend(); }

    bool empty() const noexcept { return _entries.empty(); }
    size_type size() const noexcept { return _entries.size(); }
    size_type max_size() const noexcept { return _entries.max_size(); }

    iterator find(const Lookup& key) { return _entries.find(key); }
    const_iterator find(const Lookup& key) const { return _entries.find(key); }
    size_type count(const Lookup& key) const { return _entries.count(key); }

    T& at(const Lookup& key) { return Existing(key); }
    const T& at(const Lookup& key) const { return Existing(key); }
    template <class K>
    T& operator[](K&& key) {
        auto found = find(key);
        if (found == end()) found = emplace(std::forward<K>(key), T{}).first;
        return found->second;
    }

    /// Keeps the entry already there, as a map does.
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... arguments) {
        return _entries.emplace(std::forward<Args>(arguments)...);
    }
    std::pair<iterator, bool> insert(const value_type& entry) { return _entries.insert(entry); }
    /// Takes anything with a `first` and a `second`, as the JSON library's copies from other maps give.
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) emplace(first->first, first->second);
    }

    size_type erase(const Lookup& key) { return _entries.erase(key); }
    iterator erase(const_iterator position) { return _entries.erase(position); }
    iterator erase(const_iterator first, const_iterator last) { return _entries.erase(first, last); }
    void clear() noexcept { _entries.clear(); }

    /// Members in the same order, as the JSON library compares objects.
    friend bool operator==(const OrderedMap& one, const OrderedMap& other) { return one._entries == other._entries; }

private:
    T& Existing(const Lookup& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("key not found");
        return found->second;
    }

    Entries _entries;
};

}  // namespace lantern
