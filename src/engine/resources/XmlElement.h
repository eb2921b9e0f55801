#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Values.h"

namespace lantern {

/// One element of a parsed content file, which knows where it was written. Shipped files stay parsed for the run.
struct XmlElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    /// "panelhome.xml:12"
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<XmlElement> children;

    /// The root element of `text`. Throws with the file and line of a syntax error.
    static XmlElement Parse(std::string_view text, std::string_view fileName);

    const std::string* Find(std::string_view name) const;
    /// Throws `message` with this element's file and line.
    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailValue(std::string_view name) const;
    /// Throws when the element has an attribute that is not in `known`, which is how typing errors are found.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const std::string* text = Find(name);
        if (text && !ParseValue(*text, fallback)) FailValue(name);
        return fallback;
    }

    template <class T>
    T Require(std::string_view name) const {
        if (!Find(name)) FailValue(name);
        return Get(name, T{});
    }

    /// What `parse` makes of this element, made once and shared by every object built from it.
    template <class T, class Parser>
    std::shared_ptr<const T> ParsedOnce(Parser parse) const {
        if (!parsed) parsed = std::make_shared<T>(parse(*this));
        return std::static_pointer_cast<const T>(parsed);
    }

    mutable std::shared_ptr<const void> parsed;
};

}  // namespace lantern
