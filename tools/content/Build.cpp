/*
 * Rebuilds only those output files whose recipe hash differs from the one in the ledger, a JSON
 * file kept beside them. Add claims an output and queues its job if the file is stale, RunJobs
 * shares the queue among threads, and Finish deletes what nobody claimed and saves the ledger.
 * Jobs should all be added before Finish, since an output not claimed by then is taken for a
 * leftover. An entry with an empty hash marks a file not known to be good.
 */
#include "content/Build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lantern::content {
namespace {

constexpr const char* kLedgerFile = ".ledger.json";

// Refuses any "..", even in "a/../b", which would end up inside.
bool StaysInside(const Path& relative) {
    return relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
}

}  // namespace

Build::Build(Folders folders) : _folders(std::move(folders)) {
    LoadLedger();
}

void Build::Add(Job job) {
    if (!StaysInside(job.output)) throw ContentError(job.origin, job.output + " lies outside the output folder");
    // Claimed before the freshness check, so that files that are kept also count as wanted when
    // leftovers are removed.
    const auto [claim, isNew] = _claims.emplace(job.output, job.origin);
    if (!isNew) {
        throw ContentError(job.origin, fmt::format("{} is already made by {}", job.output, claim->second.ToString()));
    }
    if (IsFresh(job)) {
        ++_report.kept;
        return;
    }
    _ledger[job.output] = {};
    _queue.push_back(std::move(job));
}

void Build::AddFile(std::string output, Origin origin, std::string bytes) {
    // Hashed first, because the bytes are moved into the job below.
    std::string hash = Hash({bytes});
    Add({std::move(output), std::move(origin), std::move(hash), [bytes = std::move(bytes)](const Path& file) {
             WriteFile(file, bytes);
             return std::string();
         }});
}

void Build::RunJobs() {
    if (_queue.empty()) return;
    // Saved first, so that a run that is interrupted leaves no half-written file marked as good.
    SaveLedger();
    const std::vector<Job> jobs = std::exchange(_queue, {});
    std::atomic<size_t> next = 0;
    // The thread count may be reported as 0, hence the lower bound; 3 jobs on 8 cores get 3
    // workers. Declared last, the workers are joined before the jobs and the counter go away.
    std::vector<std::jthread> workers(std::clamp<size_t>(std::thread::hardware_concurrency(), 1, jobs.size()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < jobs.size(); index = next++) Attempt([&] { Run(jobs[index]); });
        });
    }
}

std::optional<std::string> Build::Note(const std::string& output) const {
    const auto entry = _ledger.find(output);
    // A claimed output has a ledger entry, since Add either found one or made one. The claim is
    // therefore tested first.
    if (!_claims.contains(output) || entry->second.hash.empty()) return std::nullopt;
    return entry->second.note;
}

void Build::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        const std::scoped_lock lock(_mutex);
        _report.errors.emplace_back(error.what());
    }
}

Report Build::Finish() {
    RunJobs();
    // After an error, an unclaimed file may only be one whose source could not be read.
    if (_report.errors.empty()) RemoveUnclaimed();
    // A run that only kept files leaves the ledger untouched.
    if (_report.made + _report.removed > 0) SaveLedger();
    // A fault in a shared part is met once per sprite that includes it.
    std::ranges::sort(_report.errors);
    _report.errors.erase(std::unique(_report.errors.begin(), _report.errors.end()), _report.errors.end());
    return _report;
}

void Build::LoadLedger() {
    const Path file = _folders.output / kLedgerFile;
    if (!exists(file)) return;
    try {
        const auto ledger = nlohmann::json::parse(ReadFile(file));
        for (const auto& [output, entry] : ledger.items()) {
            // The names become paths that may be deleted later, so those that lead outside are
            // dropped.
            if (StaysInside(output)) _ledger[output] = {entry.at(0), entry.at(1)};
        }
    } catch (const nlohmann::json::exception&) {
        _ledger.clear();  // A damaged ledger costs a full build, no more.
    }
}

void Build::SaveLedger() const {
    auto ledger = nlohmann::json::object();
    for (const auto& [output, entry] : _ledger) ledger[output] = nlohmann::json::array({entry.hash, entry.note});
    WriteFile(_folders.output / kLedgerFile, ledger.dump());
}

bool Build::IsFresh(const Job& job) const {
    const auto entry = _ledger.find(job.output);
    return entry != _ledger.end() && entry->second.hash == job.hash && exists(_folders.output / job.output);
}

void Build::Run(const Job& job) {
    const Path file = _folders.output / job.output;
    create_directories(file.parent_path());
    std::string note;
    try {
        note = job.make(file);
    } catch (const ContentError&) {
        // Such an error already names its origin. Others are given the job's, and either way the
        // entry keeps its empty hash, so the next run tries again.
        throw;
    } catch (const std::exception& error) {
        throw ContentError(job.origin, error.what());
    }
    // Locked only now, so that the jobs themselves run side by side.
    const std::scoped_lock lock(_mutex);
    _ledger[job.output] = {job.hash, std::move(note)};
    ++_report.made;
}

void Build::RemoveUnclaimed() {
    std::erase_if(_ledger, [&](const auto& entry) {
        if (_claims.contains(entry.first)) return false;
        const Path file = _folders.output / entry.first;
        remove(file);
        std::error_code notEmpty;
        // Clears away a folder that has just become empty. If other files remain, the call fails
        // and the error is ignored.
        remove(file.parent_path(), notEmpty);
        ++_report.removed;
        return true;
    });
}

}  // namespace lantern::content
