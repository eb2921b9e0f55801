/*
 * Carries out one HTTP transfer with libcurl and brings its outcome back to the caller. `Send`
 * first looks for an obstacle; without one, a background job builds a `Transfer` from its own copy
 * of the request and runs it. The constructor sets every option, `Run` drives the transfer while
 * `Receive` and `Keep` collect the body, and `Conclude` turns curl's code, the status and the
 * file's state into one result. Both ways end in the same `answer`, which posts the callback to
 * the dispatcher.
 */
#include "services/http/WebRequest.h"

#include <new>

#include <curl/curl.h>

#include "engine/host/Application.h"
#include "engine/host/Device.h"
#include "engine/host/Dispatcher.h"
#include "services/http/BodyFile.h"

namespace lantern {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 8;
/// The longest that a quit waits for a transfer to notice it.
constexpr int kPollMilliseconds = 20;

template <class T, auto Release>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

/// The library's handles for one request, from set-up to answer.
class Transfer {
public:
    // The reference is kept, not a copy, so the request must outlive the transfer. The job in
    // `Send` owns the request that it passes.
    explicit Transfer(const WebRequest& request) : _request(request) {
        if (!_easy || !_multi) throw std::bad_alloc();
        if (!request.saveTo.empty()) _file.emplace(request.saveTo);
        SetLimits();
        for (const auto& [name, value] : request.headers) AddHeader(name, value);
        if (request.method == WebRequest::Method::Post)
            std::visit([this](const auto& body) { SetBody(body); }, request.body);
        // Without these the library would add both headers of its own accord.
        AddHeaderLine("Accept:");
        AddHeaderLine("Expect:");
        // This comes after every header line, including the Content-Type that a body adds: the
        // list is null until its first append, so an earlier call would hand over no list.
        Set(CURLOPT_HTTPHEADER, _headers.get());
        curl_multi_add_handle(_multi.get(), _easy.get());
    }
    // The easy handle has to leave the multi handle before either is cleaned up, and this body
    // runs before the members are destroyed.
    ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

    WebResponse Run(const Dispatcher& dispatcher) {
        // A file that already has an error ends the request here, before anything is sent.
        if (_file && !_file->Error().empty()) {
            Fail(WebResponse::Result::DataProcessingError, _file->Error());
            return std::move(_response);
        }
        // The loop ends at quit, on an error of the multi handle, or when no transfer is running
        // any more. The poll returns after 20 milliseconds at the latest, so `Stopping` is looked
        // at again even when the server is silent.
        for (int running = 1; !dispatcher.Stopping() && curl_multi_perform(_multi.get(), &running) == CURLM_OK;) {
            ReportProgress();
            if (running == 0) break;
            curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* ended = curl_multi_info_read(_multi.get(), &queued);
        // A transfer that was cut off has left no message. The substitute code makes `Conclude`
        // report it as a ConnectionError.
        Conclude(ended ? ended->data.result : CURLE_ABORTED_BY_CALLBACK);
        return std::move(_response);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // The library's function is variadic and converts nothing, so the value must have exactly
        // the type that the option expects: a `long` for plain numbers, which is why callers write
        // 1L, and a `curl_off_t` for the _LARGE options.
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetLimits() {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, kProtocols);
        // The list above covers only the first address; redirects have their own.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_TIMEOUT, long{_request.timeOutSeconds});
        // Keeps the library from using signals for time-outs, which does not work with transfers
        // on several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        // Giving up must not wait for a name lookup that hangs.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
    }

    void AddHeaderLine(const std::string& line) {
        curl_slist* list = curl_slist_append(_headers.get(), line.c_str());
        if (!list) throw std::bad_alloc();
        // Appending to a list that exists returns the same head, so only the first line changes
        // the handle. After a failed append the old list is still owned and gets freed.
        if (!_headers) _headers.reset(list);
    }

    void AddHeader(const std::string& name, std::string value) {
        // A value may come from a server, and a line break in it would start another header.
        std::erase_if(value, [](unsigned char character) { return character < ' '; });
        // "Name;" is how the library is told to send an empty header.
        AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }

    void SetBytes(const std::string& bytes, const std::string& contentType) {
        // The size must be set before the bytes. The next option copies that many at once, zero
        // bytes included; without a size it would stop at the first zero. The copy also lets
        // callers pass a local string.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        Set(CURLOPT_COPYPOSTFIELDS, bytes.c_str());
        // With no type the line is "Content-Type:" alone, which makes the library leave out the
        // form type that it would otherwise add to a POST.
        AddHeaderLine("Content-Type:" + (contentType.empty() ? "" : " " + contentType));
    }

    void SetBody(std::monostate) { SetBytes("", ""); }
    void SetBody(const std::string& json) { SetBytes(json, "application/json; charset=utf-8"); }
    void SetBody(const JsonBody& json) { SetBody(json.text); }

    void SetBody(const FormBody& form) {
        std::string encoded;
        for (const auto& [name, value] : form.fields) {
            // Names and values are escaped, the separators are not: a = "1 2" and b = "x&y" become
            // "a=1%202&b=x%26y". Even a field with an empty name leaves a "=", so the next one
            // still gets its "&".
            encoded += (encoded.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
        }
        SetBytes(encoded, "application/x-www-form-urlencoded");
    }

    /// The library escapes quotes and line breaks in the names.
    void SetBody(const MultipartBody& multipart) {
        _mime.reset(curl_mime_init(_easy.get()));
        for (const MultipartBody::Part& part : multipart.parts) {
            curl_mimepart* added = curl_mime_addpart(_mime.get());
            curl_mime_name(added, part.name.c_str());
            curl_mime_data(added, part.bytes.data(), part.bytes.size());
            if (part.fileName) curl_mime_filename(added, part.fileName->c_str());
        }
        // No Content-Type line is added for this body, because the library writes one with the
        // boundary it has chosen.
        Set(CURLOPT_MIMEPOST, _mime.get());
    }

    std::string Escape(const std::string& text) {
        const Handle<char, curl_free> escaped(
            curl_easy_escape(_easy.get(), text.c_str(), static_cast<int>(text.size())));
        if (!escaped) throw std::bad_alloc();
        return escaped.get();
    }

    /// Taking less than was offered stops the transfer.
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* context) {
        return static_cast<Transfer*>(context)->Keep({bytes, count}) ? count : 0;
    }

    bool Keep(std::string_view bytes) {
        // `received` never exceeds `maxBytes`, so the subtraction cannot wrap. With a limit of 100
        // and 90 received, 10 more bytes are taken and 11 are refused whole.
        if (bytes.size() > _request.maxBytes - _response.received) return false;
        if (_file && !_file->Write(bytes)) return false;
        if (!_file) _response.body.append(bytes);
        _response.received += bytes.size();
        return true;
    }

    std::optional<std::int64_t> DeclaredLength() const {
        curl_off_t length = -1;
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // The library gives -1 when the server named no length.
        return length < 0 ? std::nullopt : std::optional<std::int64_t>(length);
    }

    void ReportProgress() const {
        const auto length = static_cast<float>(DeclaredLength().value_or(0));
        // Without a declared length the progress stays where it was, and nothing is divided by
        // zero.
        if (_request.progress && length > 0) *_request.progress = static_cast<float>(_response.received) / length;
    }

    void Conclude(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // Status and length are stored before any failure is decided, so a failed response carries
        // them too.
        _response.status = static_cast<int>(status);
        _response.declaredLength = DeclaredLength();
        // The order matters: a write error means that `Keep` refused bytes, for which the
        // library's own text would give no reason. The status counts only once the transfer itself
        // went well, and the file is kept only after a good status.
        if (code == CURLE_WRITE_ERROR) return Fail(WebResponse::Result::DataProcessingError, WriteError());
        if (code != CURLE_OK) return Fail(WebResponse::Result::ConnectionError, curl_easy_strerror(code));
        if (status < 200 || status > 299)
            return Fail(WebResponse::Result::ProtocolError, fmt::format("status {}", status));
        if (_file && !_file->Keep()) return Fail(WebResponse::Result::DataProcessingError, _file->Error());
        _response.result = WebResponse::Result::Success;
    }

    std::string WriteError() const {
        return _file && !_file->Error().empty() ? _file->Error() : "the answer is too long";
    }

    void Fail(WebResponse::Result result, std::string error) {
        _response.result = result;
        _response.error = std::move(error);
    }

    const WebRequest& _request;
    WebResponse _response;
    // Members are destroyed from the last to the first, so the form goes before the easy handle
    // that it was made for, and the header list outlives the handle that points to it.
    Handle<curl_slist, curl_slist_free_all> _headers;
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    Handle<CURL, curl_easy_cleanup> _easy{curl_easy_init()};
    Handle<curl_mime, curl_mime_free> _mime;
    std::optional<BodyFile> _file;
};

/// Why the request is not even tried; null when it is.
const char* Obstacle(const WebRequest& request) {
    if (!IsWebAddress(request.url)) return "not an http or https address";
    if (!Device::Current().networkReachable) return "the device is offline";
    // The library is started once, by the first request that gets this far. The outcome stays, so
    // a failed start is reported for every later request as well.
    static const CURLcode libraryStart = curl_global_init(CURL_GLOBAL_DEFAULT);
    return libraryStart == CURLE_OK ? nullptr : curl_easy_strerror(libraryStart);
}

}  // namespace

void WebRequest::Send(Owner owner, std::function<void(WebResponse&)> callback) const {
    Dispatcher& dispatcher = Dispatcher::Instance();
    // The callback is moved along, never copied, so that what it captured is released on the main thread.
    auto answer = [&dispatcher, owner = std::move(owner),
                   callback = std::move(callback)](WebResponse response) mutable {
        dispatcher.Post(
            owner, [callback = std::move(callback), response = std::move(response)]() mutable { callback(response); });
    };
    // Even an obstacle is answered through the dispatcher. The response keeps its defaults
    // otherwise: ConnectionError and status 0.
    if (const char* obstacle = Obstacle(*this)) return answer({.error = obstacle});
    // The request is copied because the caller's may be gone before the job runs.
    dispatcher.RunInBackground([&dispatcher, request = *this, answer = std::move(answer)]() mutable {
        answer(Transfer(request).Run(dispatcher));
    });
}

}  // namespace lantern
