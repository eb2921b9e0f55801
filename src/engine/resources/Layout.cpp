/*
 * Turns parsed layout elements into a tree of scene objects with configured components. Fill walks
 * the elements and creates objects and components, setting plain fields at once but only noting
 * which objects the parts should point to. Finish binds those parts when the whole tree stands,
 * then lets the components react and check themselves. A failure in either phase is thrown as an
 * exception, caught in Build, which destroys the partial tree.
 */
#include "engine/resources/Layout.h"

#include <algorithm>
#include <map>

#include "engine/host/Logger.h"
#include "engine/resources/Names.h"
#include "engine/resources/PlacementAttributes.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Part.h"

namespace lantern {

/// Builds one tree of objects from a layout and the layouts it uses.
class LayoutBuilder {
public:
    static SceneObject* Build(std::string_view name, const XmlElement& layout, SceneObject* parent) {
        SceneObject& root = SceneObject::StartBuilding(std::string(name), parent);
        LayoutBuilder builder(root);
        const bool built = Guarded([&] {
            builder.Fill(layout, root);
            builder.Finish();
        });
        if (!built) {
            // FinishBuilding is not reached on this path, so a partly built tree is removed
            // without having been finished.
            root.DestroyNow();
            return nullptr;
        }
        root.FinishBuilding();
        return &root;
    }

private:
    static constexpr int kDeepestUse = 16;

    // Keeps the element beside the component it made, so that a failure in Finish can still be
    // tied to its place in the layout.
    struct Made {
        Component* component;
        const XmlElement* element;
    };

    explicit LayoutBuilder(SceneObject& root) : _root(root) {}

    /// Applies an element that stands for a whole object.
    void Fill(const XmlElement& element, SceneObject& object) {
        // The used layout is applied first, so the attributes and children of the <Use> element
        // itself override or extend it.
        if (element.tag == "Use") {
            FillFromUsedLayout(element, object);
        } else if (element.tag != "Object" && element.tag != "Edit") {
            ComponentFor(element, object);
        }
        // The name on an <Edit> says which object to find, so it must not rename it.
        if (element.tag != "Edit") object.SetName(element.Get("name", object.Name()));
        object.SetActive(element.Get("active", object.ActiveSelf()));
        ApplyPlacementAttributes(element, object);
        // Fields come after the component exists, and may belong to any component on the object,
        // including those that a used layout brought.
        for (const auto& attribute : element.attributes) {
            if (!IsObjectAttribute(element, attribute.name)) SetOnAnyComponent(element, attribute, object);
        }
        for (const XmlElement& child : element.children) AddChild(child, object, element);
    }

    void FillFromUsedLayout(const XmlElement& element, SceneObject& object) {
        const auto name = element.Require<std::string>("layout");
        const XmlElement* used = Resources::LoadLayout(name);
        if (!used) element.FailValue("layout");
        // Counts nesting, not the number of uses: the decrement below lets siblings start from the
        // same depth. The seventeenth level fails, which ends a layout that uses itself directly
        // or through others.
        if (++_useDepth > kDeepestUse) element.Fail(fmt::format("\"{}\" uses itself", name));
        Fill(*used, object);
        --_useDepth;
    }

    static bool IsObjectAttribute(const XmlElement& element, std::string_view name) {
        return name == "name" || name == "active" || IsPlacementAttribute(name) ||
               (name == "layout" && element.tag == "Use");
    }

    void AddChild(const XmlElement& child, SceneObject& object, const XmlElement& parent) {
        if (IsData(child)) {
            // Data goes to the component named by the enclosing tag, which must be on the object
            // already.
            Component* holder = Existing(parent.tag, object);
            if (!holder) child.Fail(fmt::format("<{}> belongs inside a component's element", child.tag));
            LoadData(child, *holder);
        } else if (child.tag == "Edit") {
            // Children are applied in order, so an <Edit> finds objects from a used layout or from
            // earlier siblings, but not from later ones.
            SceneObject* target = object.Search(child.Require<std::string>("name"));
            if (!target) child.FailValue("name");
            // Fill runs on the existing object, and attributes left out of the <Edit> keep their
            // present values.
            Fill(child, *target);
        } else if (child.Find("name") || child.tag == "Use" || child.tag == "Object") {
            // A name is what makes a component's tag stand for a new child object. Without one,
            // the tag adds to or configures a component of the enclosing object, in the branch
            // below.
            Fill(child, SceneObject::Create(child.tag, &object));
        } else {
            Configure(child, ComponentFor(child, object));
        }
    }

    // Case tells the two apart: a tag starting with a lower-case letter is data, one starting with
    // a capital is an object or a component.
    static bool IsData(const XmlElement& element) { return element.tag.front() >= 'a'; }

    static void LoadData(const XmlElement& data, Component& component) {
        component.Load(data);
        // The component keeps a pointer to the element, so the parsed layout must outlive it.
        component._loadedData.push_back(&data);
    }

    /// Applies an element that stands for one more component of the enclosing object.
    void Configure(const XmlElement& element, Component& component) {
        // Placement names are not special here: `size` on such an element means a field of the
        // component itself.
        for (const auto& attribute : element.attributes) {
            if (!Set(element, attribute, component)) FailUnknown(element, attribute);
        }
        for (const XmlElement& data : element.children) {
            if (!IsData(data)) data.Fail(fmt::format("<{}> has no name, so it holds no objects", element.tag));
            LoadData(data, component);
        }
    }

    static Component* Existing(std::string_view type, const SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (ComponentTypes::NameOf(*component) == type) return component.get();
        }
        return nullptr;
    }

    Component& ComponentFor(const XmlElement& element, SceneObject& object) {
        // A component of the same type is reused, so a repeated tag configures the first one again
        // instead of adding a second.
        if (Component* existing = Existing(element.tag, object)) return *existing;
        auto component = ComponentTypes::Make(element.tag);
        if (!component) element.Fail(fmt::format("there is no component <{}>", element.tag));
        // Being listed here is what gets a component its parts bound and its checks run in Finish.
        _made.push_back({&object.Attach(std::move(component)), &element});
        return *_made.back().component;
    }

    void SetOnAnyComponent(const XmlElement& element, const XmlElement::Attribute& attribute, SceneObject& object) {
        // The first component that knows the name takes the value, and later ones with the same
        // field are left alone.
        for (const auto& component : object.Components()) {
            if (Set(element, attribute, *component)) return;
        }
        FailUnknown(element, attribute);
    }

    [[noreturn]] static void FailUnknown(const XmlElement& element, const XmlElement::Attribute& attribute) {
        element.Fail(fmt::format("<{}> has no field or part \"{}\"", element.tag, attribute.name));
    }

    bool Set(const XmlElement& element, const XmlElement::Attribute& attribute, Component& component) {
        const Fields fields = Fields::Of(component);
        if (const Field* field = fields.Find(attribute.name)) {
            if (!field->parse(attribute.value, field->address)) element.FailValue(attribute.name);
            return true;
        }
        const auto part = std::ranges::find(component._parts, attribute.name, &PartSlot::PartName);
        if (part == component._parts.end()) return false;
        // The target may not exist yet, so only its path is noted, as a view into the layout's
        // text. A later value for the same part replaces an earlier one, which lets a <Use> or
        // <Edit> redirect it.
        _partTargets[*part] = attribute.value;
        return true;
    }

    void Finish() {
        // The three passes each cover the whole tree before the next begins. OnFieldsChanged can
        // thus rely on bound parts throughout, and CheckLayout on components that have already
        // reacted to their fields.
        for (const Made& made : _made) {
            for (PartSlot* part : made.component->_parts) Bind(*part, made);
        }
        for (const Made& made : _made) made.component->OnFieldsChanged();
        for (const Made& made : _made) {
            try {
                made.component->CheckLayout();
            } catch (const std::exception& error) {
                // Failing through the element adds where in the layout the component came from,
                // which the component's own exception does not know.
                made.element->Fail(error.what());
            }
        }
    }

    void Bind(PartSlot& part, const Made& made) const {
        for (SceneObject* target : TargetsOf(part, made.component->Object())) {
            // A null target means that the object was not found, a refused one that it is there
            // but does not suit the part.
            if (target && part.Bind(*target)) continue;
            made.element->Fail(fmt::format("the part \"{}\" of {} is {}", part.PartName(), made.element->tag,
                                           target ? "of the wrong kind" : "missing"));
        }
    }

    /// Holds a null for each object that should be there and is not.
    std::vector<SceneObject*> TargetsOf(const PartSlot& part, SceneObject& holder) const {
        // Named targets replace the search by part name. Each word that finds nothing yields a
        // null, so a wrong path fails even for an optional part.
        if (const auto named = _partTargets.find(&part); named != _partTargets.end()) {
            std::vector<SceneObject*> targets;
            for (const std::string_view path : SplitWords(named->second)) targets.push_back(Locate(path, holder));
            // An empty attribute deliberately leaves an optional part or a list without targets,
            // but a required part still counts as missing.
            if (targets.empty() && part.PartKind() == PartSlot::Kind::Required) return {nullptr};
            return targets;
        }
        SceneObject* target = holder.Search(part.PartName());
        if (!target && part.PartKind() == PartSlot::Kind::Optional) return {};
        // A list takes the children of the object that bears its name. When that object is absent,
        // the line below returns a null, so an empty list still needs its object.
        if (target && part.PartKind() == PartSlot::Kind::List) return target->Children();
        return {target};
    }

    /// Looks below `from`, then ever farther out, up to the layout's root.
    SceneObject* Locate(std::string_view path, SceneObject& from) const {
        if (SceneObject* found = from.Search(path)) return found;
        if (from.Name() == path) return &from;
        // Stopping at the root keeps a path from matching objects outside this layout. From a row
        // in a panel, the search covers what is below the row, the row, what is below the panel,
        // the panel, and so on.
        return &from == &_root ? nullptr : Locate(path, *from.Parent());
    }

    SceneObject& _root;
    std::vector<Made> _made;
    std::map<const PartSlot*, std::string_view> _partTargets;
    int _useDepth = 0;
};

SceneObject* Instantiate(std::string_view layout, SceneObject* parent) {
    // The root starts out named after the layout, until a `name` in the layout replaces that.
    const XmlElement* element = Resources::LoadLayout(layout);
    return element ? LayoutBuilder::Build(layout, *element, parent) : nullptr;
}

void RejectInstance(SceneObject& instance, std::string_view layout) {
    Logger::Fault(fmt::format("the root of the layout \"{}\" lacks the component that its user needs", layout));
    instance.SetActive(false);
    instance.Destroy();
}

}  // namespace lantern
