#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DrovMonoSingleton.h"
#include "services/images/NetImgMemory.h"

namespace lantern {

/// Serves network pictures to image widgets from memory, the disk cache or the network: two disk loads and two
/// downloads at a time, the newest request first. Dormant: no screen shows such a picture.
class NetImgService : public DrovMonoSingleton<NetImgService> {
public:
    static NetImgService& Instance() { return FindOrPlace("NetImgService"); }

    /// Makes the two cache folders.
    void Init();
    /// Of a widget's requests only the newest calls back, and only while the widget exists. A picture in memory is
    /// given inside the call.
    void RequestImage(Image& widget, const std::string& url, NetImgUtil::TextureCallback callback);
    /// Drops from memory the pictures that no widget shows.
    void DeleteCache() { _memory.DropUnused(); }
    /// One download outside the queues.
    void GetTextureInNet(const std::string& url, NetImgUtil::DownloadCallback callback,
                         NetImgUtil::ProgressCallback progress = {});

private:
    enum class RequestStatus { UnRequest, RequstLocal, OnRequest, Requested, NoRequest };
    struct NetImgItem {
        RequestStatus requestStatus = RequestStatus::UnRequest;
        std::string Url;
        Ref<Image> RImg;
        NetImgUtil::TextureCallback Callback;
    };
    using Item = std::shared_ptr<NetImgItem>;
    /// Its first two items run; the rest wait.
    using Queue = std::vector<Item>;

    void SilenceRequestsOf(const Image& widget);
    /// Whether the queue has a request for the address, which is then the next to run.
    static bool Hasten(Queue& queue, const std::string& url);
    void Send(const Item& item);
    void ContinueQueues();
    static Queue TakeDue(const Queue& queue);
    Task LoadFromDisk(Item item);
    void Finish(const Item& item, const NetTexture& texture);
    void Give(const NetImgItem& item, const NetTexture& texture);

    Queue _downloads;
    Queue _diskLoads;
    /// Requests for an address that is queued already.
    Queue _duplicates;
    NetImgMemory _memory;
};

}  // namespace lantern
