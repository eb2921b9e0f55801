#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/resources/Layout.h"
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIRoot.h"
#include "ui/widgets/Holders.h"

namespace lantern {

/// The pools of the small pictures that fly when a reward is given. They grow on demand.
class PoolUtil {
public:
    template <class T>
    class SceneObjectPool {
    public:
        explicit SceneObjectPool(std::string_view layout) : _layout(layout) {}

        /// Hidden, and with its position, rotation and scale reset. Throws when the layout is missing.
        T& Allocate() {
            std::erase(_free, nullptr);
            if (_free.empty()) Recycle(*Ref(Instantiate<T>(_layout)));
            T& item = *_free.back();
            _free.pop_back();
            item.Object().SetLocalPosition(Vec2(0));
            item.Object().SetRotation(0);
            item.Object().SetScale(1);
            return item;
        }

        /// The same, but it comes back by itself at the latest when `borrower` closes.
        T& Allocate(UIPanel& borrower) {
            T& item = Allocate();
            borrower.OnClosedCallback.Add(item, [this, &item] { Recycle(item); });
            return item;
        }

        /// Hides it and ends its tweens. Doing so twice is harmless.
        bool Recycle(T& item) {
            item.Object().SetActive(false);
            item.Object().EndWorkInTree();
            item.Object().SetParent(UIRoot::Instance().RTPool);
            if (std::ranges::find(_free, &item, &Ref<T>::Get) == _free.end()) _free.emplace_back(item);
            return true;
        }

        /// Destroys the free objects.
        void Clean() {
            for (T* item : _free) {
                if (item) item->Object().Destroy();
            }
            _free.clear();
        }

    private:
        std::string_view _layout;
        std::vector<Ref<T>> _free;
    };

    static SceneObjectPool<RTFlyProp>& RTFlyPropPool() { return RunInstance<PoolUtil>()._flyProps; }
    static SceneObjectPool<ImgBase>& ImgCoinPool() { return RunInstance<PoolUtil>()._coins; }
    static SceneObjectPool<SmallMahjongHolder>& ImgMagicSpPool() { return RunInstance<PoolUtil>()._smallTiles; }

private:
    SceneObjectPool<RTFlyProp> _flyProps{"rtflyprop"};
    SceneObjectPool<ImgBase> _coins{"imgcoin"};
    SceneObjectPool<SmallMahjongHolder> _smallTiles{"smallmahjongholder"};
};

}  // namespace lantern
