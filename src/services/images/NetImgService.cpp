/*
 * Takes picture requests and answers them from memory or through two queues, one for disk loads
 * and one for downloads. `RequestImage` either joins a request already queued for the address or
 * sends a new one, and `ContinueQueues` starts what stands in the first two places. Each load ends
 * in `Finish`, which frees the place, answers the request and its duplicates, and continues the
 * queues.
 */
#include "services/images/NetImgService.h"

#include <algorithm>

#include "core/config/GameConfig.h"
#include "core/lifecycle/DataFolder.h"
#include "core/util/Util.h"

namespace lantern {
namespace {

constexpr std::ptrdiff_t kRunning = 2;
constexpr double kDiskLoadDelay = 0.05;

}  // namespace

LANTERN_COMPONENT(NetImgService);

void NetImgService::Init() {
    DataFolder::MakeOwnFolder(GameConfig::ImageCachePath());
    DataFolder::MakeOwnFolder(GameConfig::ImageDownloadPath());
}

void NetImgService::RequestImage(Image& widget, const std::string& url, NetImgUtil::TextureCallback callback) {
    if (url.empty()) return;
    // Must come before the new item is queued, or it would be silenced too.
    SilenceRequestsOf(widget);
    const auto item =
        std::make_shared<NetImgItem>(NetImgItem{.Url = url, .RImg = widget, .Callback = std::move(callback)});
    if (Hasten(_downloads, url) || Hasten(_diskLoads, url)) {
        item->requestStatus = RequestStatus::NoRequest;
        _duplicates.push_back(item);
    } else {
        Send(item);
    }
    ContinueQueues();
}

void NetImgService::GetTextureInNet(const std::string& url, NetImgUtil::DownloadCallback callback,
                                    NetImgUtil::ProgressCallback progress) {
    NetImgUtil::WebGetImageRequest(this, url, std::move(callback), std::move(progress));
}

void NetImgService::SilenceRequestsOf(const Image& widget) {
    for (const Queue* queue : {&_downloads, &_diskLoads, &_duplicates}) {
        for (const Item& item : *queue) {
            // Only the callback is cleared. The item stays queued, since duplicates from other
            // widgets may be waiting for its picture.
            if (item->RImg.Get() == &widget) item->Callback = nullptr;
        }
    }
}

bool NetImgService::Hasten(Queue& queue, const std::string& url) {
    const auto queued = std::ranges::find(queue, url, &NetImgItem::Url);
    if (queued == queue.end()) return false;
    // Moves the request to the first place behind the running ones: in A B C D E, hastening E
    // gives A B E C D. Places 0 to 2 need no move.
    if (queued - queue.begin() > kRunning) std::rotate(queue.begin() + kRunning, queued, queued + 1);
    return true;
}

void NetImgService::Send(const Item& item) {
    if (const NetTexture texture = _memory.Find(Util::ImgId(item->Url))) return Give(*item, texture);
    Queue& queue = NetImgUtil::HaveLocalTexture(item->Url) ? _diskLoads : _downloads;
    // The newest request goes in front of the waiting ones but behind the two that run: A B C with
    // D added becomes A B D C.
    queue.insert(queue.begin() + std::min(kRunning, std::ssize(queue)), item);
}

void NetImgService::ContinueQueues() {
    for (const Item& item : TakeDue(_diskLoads)) LoadFromDisk(item);
    for (const Item& item : TakeDue(_downloads)) {
        GetTextureInNet(item->Url,
                        [this, item](const NetTexture& texture, int, const EventDic&) { Finish(item, texture); });
    }
}

NetImgService::Queue NetImgService::TakeDue(const Queue& queue) {
    // The result is a list of its own, so starting the items does not depend on the queue staying
    // unchanged. The status keeps a running item from being started twice.
    Queue due(queue.begin(), queue.begin() + std::min(kRunning, std::ssize(queue)));
    std::erase_if(due, [](const Item& item) { return item->requestStatus != RequestStatus::UnRequest; });
    for (const Item& item : due) item->requestStatus = RequestStatus::OnRequest;
    return due;
}

// The item is taken by value, so that it lives on across the delay after the caller's list is
// gone.
Task NetImgService::LoadFromDisk(Item item) {
    co_await Delay(kDiskLoadDelay);
    NetTexture texture;
    NetImgUtil::GetTextInLocal(item->Url, [&texture](const NetTexture& loaded) { texture = loaded; });
    // Called even when no picture was loaded, since otherwise the item would hold its place for
    // good.
    Finish(item, texture);
}

// A callback may make new requests, so each item leaves its list before it is answered.
void NetImgService::Finish(const Item& item, const NetTexture& texture) {
    item->requestStatus = RequestStatus::Requested;
    // `item` must not refer to an element of these lists, which would go with the erasure. Both
    // callers pass a pointer of their own.
    std::erase(_downloads, item);
    std::erase(_diskLoads, item);
    // The loop runs over a copy because a callback may change the list.
    const Queue waiting = _duplicates;
    if (texture) Give(*item, texture);
    for (const Item& duplicate : waiting) {
        // Duplicates of another address stay, unless they have been silenced; those are removed
        // here whatever their address.
        if (duplicate->Url != item->Url && duplicate->Callback) continue;
        std::erase(_duplicates, duplicate);
        Give(*duplicate, texture);
    }
    ContinueQueues();
}

void NetImgService::Give(const NetImgItem& item, const NetTexture& texture) {
    if (!item.RImg || !item.Callback) return;
    Guarded([&] { item.Callback(texture); });
    // Runs after the callback, so the widget can already show the picture when memory looks for
    // unused ones. The widget is checked again because the callback may have removed it.
    if (texture && item.RImg) _memory.Add(Util::ImgId(item.Url), texture, *item.RImg);
}

}  // namespace lantern
