#pragma once

#include <optional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/scene/SizeSource.h"
#include "engine/text/GlyphRaster.h"
#include "engine/text/TextLayout.h"

namespace lantern {

/// Shows a UTF-8 text in its object's rectangle, one quad per glyph. Nothing is laid out until it is drawn or asked
/// about, so setting a text is cheap.
class Text : public Graphic, public SizeSource {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Restyle(_text, std::move(text)); }

    const TextStyle& Style() const { return _style; }
    void SetFont(std::string name) { Restyle(_style.font, std::move(name)); }
    int FontSize() const { return _style.fontSize; }
    void SetFontSize(int size) { Restyle(_style.fontSize, size); }
    void SetLineSpacing(float factor) { Restyle(_style.lineSpacing, factor); }
    void SetAlignment(Alignment alignment) { Restyle(_style.alignment, alignment); }
    void SetWrap(bool wrap) { Restyle(_style.wrap, wrap); }
    void SetTruncate(bool truncate) { Restyle(_style.truncate, truncate); }
    void SetRichText(bool richText) { Restyle(_style.richText, richText); }

    /// The width of the text without wrapping.
    float PreferredWidth() const;
    /// The height of all of the text at the rectangle's width.
    float PreferredHeight() const;

    /// What is shown, in local space. Good until the text, its style or its rectangle changes.
    const TextLayout& Layout();
    /// The text as it would lie in the rectangle at another font size. It changes nothing.
    TextLayout LayoutAt(int fontSize) const;
    /// The text up to its first `count` shown characters, with its colour tags intact.
    std::string FirstCharacters(int count) const;
    /// The pixels of one character in this font and size, for `Mesh::Use`. None when no font has it.
    SpriteRef GlyphSprite(std::string_view character) const;

    SizeHint Measure(Axis axis) const override;
    const SizeSource* AsSizeSource() const override { return this; }
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

protected:
    /// Makes the layout that is shown, whenever the last one is out of date. An override may try sizes with `LayoutAt`,
    /// and may call `SetText`.
    virtual TextLayout Compose() { return LayoutAt(FontSize()); }
    /// For a subclass whose layout also depends on things outside the text, its style and its rectangle.
    virtual bool ComposeOutdated() const { return false; }
    /// For a subclass whose own settings bear on `Compose`.
    void SetLayoutDirty();
    /// What `LayoutAt` and `FirstCharacters` read: all of the text, unless a subclass keeps less of it.
    virtual std::string_view TextToLayOut() const { return _text; }

    void BuildMesh(Mesh& mesh) override;
    bool MeshOutdated() const override;

private:
    /// What has been worked out for one text, style and language.
    struct Cache {
        /// None once the cache is out of date.
        std::optional<std::string> language;
        std::string text;
        TextStyle style;
        std::optional<Rect> layoutRect;
        std::optional<float> width;
        std::optional<float> heightMeasuredAt;
        float height = 0;
    };

    template <class T>
    void Restyle(T& value, T to) {
        if (value == to) return;
        value = std::move(to);
        SetLayoutDirty();
    }
    Cache& CurrentCache() const;

    std::string _text;
    TextStyle _style;
    TextLayout _layout;
    GlyphRaster _raster;
    mutable Cache _cache;
};

}  // namespace lantern
