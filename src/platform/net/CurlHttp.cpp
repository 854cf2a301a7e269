/*
 * Carries requests from the game's thread to one worker thread that runs them all on a single curl
 * multi handle. Each request is a `Job` shared by both sides: `start` queues it, the worker turns
 * it into a `Running`, and `end` publishes the reply for `Transfer::response` to find. Dropping a
 * `Transfer` cancels its job. On destruction the worker gives forgotten requests a limited time to
 * finish and cancels the rest.
 */
#include "platform/net/CurlHttp.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "platform/net/CurlRequest.h"
#include "platform/net/Url.h"

namespace zorvel {

using namespace std::chrono_literals;

/// All that the two threads share of a request.
struct CurlHttp::Job {
    const HttpRequest request;
    const bool forgotten;
    std::atomic<bool> canceled = false;
    /// Once this is set, `response` is the game's and the worker leaves it alone.
    std::atomic<bool> ended = false;
    std::optional<HttpResponse> response;

    Job(HttpRequest toSend, bool forget) : request(std::move(toSend)), forgotten(forget) {}

    void end(HttpResponse result) {
        // The response is written before the flag is set. The other thread reads it only after
        // seeing the flag, so it needs no lock.
        response = std::move(result);
        ended = true;
    }
};

class CurlHttp::Transfer final : public HttpTransfer {
public:
    explicit Transfer(std::shared_ptr<Job> job) : _job(std::move(job)) {}
    // Just sets a flag and does not wait; the worker drops the job at its next step.
    ~Transfer() override { _job->canceled = true; }

    const std::optional<HttpResponse>& response() const override { return _job->ended ? _job->response : NONE; }

private:
    static inline const std::optional<HttpResponse> NONE;

    std::shared_ptr<Job> _job;
};

class CurlHttp::Worker {
public:
    explicit Worker(const HttpLimits& limits) : _limits(limits) {}
    ~Worker() {
        // The stop has to be requested before the wake-up, or the worker could go back to sleep
        // for as long as `IDLE_WAIT`. The join follows when `_thread` is destroyed.
        _thread.request_stop();
        curl_multi_wakeup(_multi.get());
    }

    void add(std::shared_ptr<Job> job) {
        const std::scoped_lock lock(_mutex);
        _incoming.push_back(std::move(job));
        // Counted while the lock is held, so the worker cannot take the job and count it down
        // before it was counted up.
        ++_unfinished;
        curl_multi_wakeup(_multi.get());
    }

    bool isBusy() const { return _unfinished > 0; }

private:
    /// How soon a canceled request or the end of the wait on quitting is noticed.
    static constexpr std::chrono::milliseconds BUSY_WAIT = 20ms;
    // Can be long, because `add` and the destructor wake the poll.
    static constexpr std::chrono::milliseconds IDLE_WAIT = 1h;

    /// A job for as long as libcurl has it.
    struct Running {
        // Lives in a list because it must not move: curl holds a pointer to the `CurlRequest`
        // inside. `job` comes before `curl`, which is built from its request.
        Worker& worker;
        std::shared_ptr<Job> job;
        CurlRequest curl;

        Running(Worker& owner, std::shared_ptr<Job> started)
            : worker(owner), job(std::move(started)), curl(job->request, worker._limits) {
            curl_multi_add_handle(worker._multi.get(), curl.handle());
        }
        ~Running() {
            // The easy handle has to leave the multi handle before `curl` cleans it up.
            curl_multi_remove_handle(worker._multi.get(), curl.handle());
            if (!job->ended) job->end({.error = "Canceled"});
            // Counted down after the job has ended, so when `isBusy` turns false the replies are
            // already there.
            --worker._unfinished;
        }
    };

    void run(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            step();
            wait(_running.empty() ? IDLE_WAIT : BUSY_WAIT);
        }
        finishForgotten();
    }

    void finishForgotten() {
        const auto deadline = std::chrono::steady_clock::now() + _limits.quit;
        // Takes in what was queued just before the stop, so that a request forgotten at the last
        // moment is still sent.
        step();
        _running.remove_if([](const Running& running) { return !running.job->forgotten; });
        // Stops early enough for a whole wait to fit: with a limit of 3 s, no wait begins later
        // than 2.98 s in.
        while (!_running.empty() && std::chrono::steady_clock::now() + BUSY_WAIT < deadline) {
            wait(BUSY_WAIT);
            step();
        }
        _running.clear();
    }

    void step() {
        for (auto& job : takeIncoming()) _running.emplace_back(*this, std::move(job));
        int count = 0;
        curl_multi_perform(_multi.get(), &count);
        while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) {
            // The job is only marked here and removed after the loop, since removing its handle
            // would invalidate `done`.
            for (Running& running : _running) {
                if (running.curl.handle() == done->easy_handle)
                    running.job->end(running.curl.finish(done->data.result));
            }
        }
        _running.remove_if([](const Running& running) { return running.job->ended || running.job->canceled; });
    }

    void wait(std::chrono::milliseconds atMost) {
        curl_multi_poll(_multi.get(), nullptr, 0, int(atMost.count()), nullptr);
    }

    std::vector<std::shared_ptr<Job>> takeIncoming() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_incoming, {});
    }

    // Declared before `_multi`, so libcurl is set up before its first use and cleaned up after its
    // last.
    struct Library {
        Library() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~Library() { curl_global_cleanup(); }
    };

    const HttpLimits _limits;
    Library _library;
    Handle<CURLM, curl_multi_cleanup> _multi{curl_multi_init()};
    std::mutex _mutex;
    /// Guarded by `_mutex`.
    std::vector<std::shared_ptr<Job>> _incoming;
    std::atomic<int> _unfinished = 0;
    /// The thread's alone.
    std::list<Running> _running;
    /// Last, so that it starts after and is joined before all that it uses.
    std::jthread _thread{[this](const std::stop_token& stop) { run(stop); }};
};

CurlHttp::CurlHttp(HttpLimits limits) : _limits(limits) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<HttpTransfer> CurlHttp::send(HttpRequest request) {
    const auto job = std::make_shared<Job>(std::move(request), false);
    start(job);
    return std::make_unique<Transfer>(job);
}

void CurlHttp::sendAndForget(HttpRequest request) {
    start(std::make_shared<Job>(std::move(request), true));
}

bool CurlHttp::isBusy() const {
    return _worker && _worker->isBusy();
}

void CurlHttp::start(const std::shared_ptr<Job>& job) {
    // Ends the job on the spot, so a bad address neither starts the thread nor counts as busy.
    if (!isWebAddress(job->request.url)) return job->end({.error = "Not a web address"});
    if (!_worker) _worker = std::make_unique<Worker>(_limits);
    _worker->add(job);
}

} // namespace zorvel
