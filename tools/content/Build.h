/// One run of the content builder. Steps hand it jobs; it runs, in parallel, those whose inputs have changed.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "content/Files.h"

namespace lantern::content {

struct Folders {
    Path content;  ///< The sources.
    Path output;
    Path fonts;  ///< The npm package of the interface font.
    Path flags = "/usr/share/iso-flags-svg";
    Path soundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
};

/// How one file of the output is made.
struct Job {
    std::string output;  ///< Relative to the output folder.
    Origin origin;       ///< What an error is blamed on.
    std::string hash;    ///< Of everything the result depends on, a version of the recipe included.
    /// Writes `file`, on any thread, or throws. What it returns is remembered: see `Build::Note`.
    std::function<std::string(const Path& file)> make;
};

struct Report {
    int made = 0;
    int kept = 0;
    int removed = 0;
    std::vector<std::string> errors;
};

class Build {
public:
    explicit Build(Folders folders);

    const Folders& Where() const { return _folders; }

    /// Queues `job`. Throws when another job has the same output.
    void Add(Job job);
    /// Queues a job that writes `bytes`.
    void AddFile(std::string output, Origin origin, std::string bytes);
    /// Runs the queued jobs and waits for them.
    void RunJobs();
    /// What the job of `output` returned, in this run or an earlier one; nothing if it failed.
    std::optional<std::string> Note(const std::string& output) const;

    /// Runs `work` and records what it throws, so that one faulty source does not hold up the others.
    void Attempt(const std::function<void()>& work);

    /// Runs what is still queued, removes the files of earlier runs that no job claims now, and saves the ledger.
    Report Finish();

private:
    struct Entry {
        std::string hash;  ///< Empty while the file is not known to be good.
        std::string note;
    };

    void LoadLedger();
    void SaveLedger() const;
    bool IsFresh(const Job& job) const;
    void Run(const Job& job);
    void RemoveUnclaimed();

    Folders _folders;
    std::map<std::string, Entry> _ledger;
    std::map<std::string, Origin> _claims;
    std::vector<Job> _queue;
    Report _report;
    std::mutex _mutex;  ///< Guards the ledger and the report while jobs run.
};

}  // namespace lantern::content
