/*
 * Bakes in stages: each one plans its tasks from the sources known so far, runs the outdated ones
 * in parallel, and then collects the results on the calling thread. Collecting publishes the
 * outputs, which is how a later stage comes to see them and may claim derived sources. The ledger
 * of the previous bake decides what is up to date and which outputs are stale; a new one is built
 * along the way and saved last.
 */
#include "bake/driver/baker.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "bake/driver/disk.h"
#include "bake/driver/workspace.h"

namespace modara::bake {
namespace {

struct Task {
  const Rule* rule = nullptr;
  std::string source;
  std::vector<std::string> sources;
  // Starts as the previous bake's record. Only a successful run replaces it.
  JobRecord record;
  bool ran = false;
  std::string error;

  std::string Label() const { return source.empty() ? rule->name : "content/" + source; }
};

using Tasks = std::map<std::string, Task>;

class Baker {
 public:
  Baker(const Folders& folders, const std::vector<Rule>& rules, int threads)
      : ledgerFile(folders.state + "/ledger"),
        rules(rules),
        threads(threads),
        before(Ledger::Load(ledgerFile)),
        workspace(folders, before.stamps) {}

  BakeReport Run() {
    for (const Stage stage : {Stage::Files, Stage::Pictures, Stage::Atlases, Stage::Index}) {
      Tasks tasks = Plan(stage);
      Perform(tasks);
      for (auto& [key, task] : tasks) Collect(key, task);
    }
    // Done after the last stage, when the sources that jobs wrote are in the set too.
    for (const std::string& source : workspace.Sources()) {
      if (!FindOwner(source).rule) {
        report.errors.push_back(fmt::format("content/{}: no rule bakes such a file", source));
      }
    }
    RemoveStaleOutputs();
    after.stamps = workspace.Stamps();
    after.Save(ledgerFile);
    return report;
  }

 private:
  struct Owner {
    const Rule* rule = nullptr;
    std::string job;
  };

  // The first rule that claims a source gets it, so the order of the rules matters.
  Owner FindOwner(const std::string& source) const {
    for (const Rule& rule : rules) {
      if (!rule.claim) continue;
      if (auto job = rule.claim(source)) return {&rule, std::move(*job)};
    }
    return {};
  }

  Tasks Plan(Stage stage) const {
    Tasks tasks;
    const auto taskOf = [&](const Rule& rule, const std::string& source) -> Task& {
      // Sources that a rule maps to the same job share one key, and so become one task with
      // several sources. The key is also the job's name in the ledger.
      Task& task = tasks[rule.name + ":" + source];
      task.rule = &rule;
      task.source = source;
      return task;
    };
    for (const std::string& source : workspace.Sources()) {
      const auto [rule, job] = FindOwner(source);
      if (rule && rule->bake && rule->stage == stage) taskOf(*rule, job).sources.push_back(source);
    }
    // A rule without a claim gets one task per bake, with no sources; a rule named "index" has the
    // key "index:".
    for (const Rule& rule : rules) {
      if (!rule.claim && rule.stage == stage) taskOf(rule, "");
    }
    for (auto& [key, task] : tasks) {
      if (const auto old = before.jobs.find(key); old != before.jobs.end()) {
        task.record = old->second;
      }
    }
    return tasks;
  }

  void Perform(Tasks& tasks) {
    std::vector<Task*> anyThread;
    std::vector<Task*> mainThread;
    for (auto& [key, task] : tasks) {
      if (!IsUpToDate(task)) (task.rule->onMainThread ? mainThread : anyThread).push_back(&task);
    }
    // Workers draw the next index from this counter, so each job runs once. The threads are
    // declared last and therefore join first, before the counter and the list they use go away.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    while (workers.size() < std::min<size_t>(threads, anyThread.size())) {
      workers.emplace_back([&] {
        for (size_t i = next++; i < anyThread.size(); i = next++) RunJob(*anyThread[i]);
      });
    }
    for (Task* task : mainThread) RunJob(*task);
  }

  bool IsUpToDate(const Task& task) {
    const auto stands = [this](const auto& entry) {
      return workspace.Answer(entry.first) == entry.second;
    };
    // The claim covers the list of sources and the list of code paths, but not their contents.
    // Changed bytes show up in the answers instead.
    return task.record.claimed == DigestOfClaim(task) &&
           std::all_of(task.record.answers.begin(), task.record.answers.end(), stands);
  }

  static Digest DigestOfClaim(const Task& task) {
    return DigestOf(task.sources) + DigestOf(task.rule->code);
  }

  void RunJob(Task& task) {
    task.ran = true;
    try {
      JobRecord record;
      record.claimed = DigestOfClaim(task);
      for (const std::string& path : task.rule->code) {
        // Recorded as an answer, so that a change in the rule's code reruns the job.
        record.answers[{Topic::Code, path}] = workspace.Answer({Topic::Code, path});
      }
      Job job(workspace, task.source, task.sources, record);
      task.rule->bake(job);
      job.Commit();
      task.record = std::move(record);
    } catch (const std::exception& error) {
      // The old outputs stay in the record, so RemoveStaleOutputs spares what the last good run
      // made. The zero makes the next bake try again.
      task.record.claimed = 0;
      task.error = error.what();
      // With the source "a.png", the error "a.png: bad" becomes "content/a.png: bad", and a plain
      // "bad" becomes the same line.
      if (!task.source.empty() && task.error.starts_with(task.source)) {
        task.error.insert(0, "content/");
      } else if (!task.error.starts_with(task.Label())) {
        task.error.insert(0, task.Label() + ": ");
      }
    }
  }

  void Collect(const std::string& key, Task& task) {
    ++(task.ran ? report.baked : report.upToDate);
    if (!task.error.empty()) report.errors.push_back(task.error);
    for (const Question& output : task.record.outputs) {
      // Tasks come in key order, so the maker named is the one whose key sorts first or whose
      // stage ran earlier.
      const auto [maker, isFirst] = makers.emplace(output, task.Label());
      if (!isFirst) {
        report.errors.push_back(
            fmt::format("{}: makes {}, as does {}", task.Label(), output.subject, maker->second));
      }
      workspace.Publish(output);
    }
    after.jobs[key] = std::move(task.record);
  }

  // Needs `makers` to be complete, so it must follow the last stage.
  void RemoveStaleOutputs() {
    for (const auto& [key, record] : before.jobs) {
      for (const Question& output : record.outputs) {
        if (makers.contains(output)) continue;
        RemoveFile(workspace.FileOf(output), workspace.RootOf(output.topic));
        ++report.removed;
      }
    }
  }

  std::string ledgerFile;
  const std::vector<Rule>& rules;
  int threads;
  // Must be declared after `ledgerFile` and before `workspace`: members are initialized in this
  // order, and each needs the one before.
  Ledger before;
  Ledger after;
  Workspace workspace;
  std::map<Question, std::string> makers;
  BakeReport report;
};

}  // namespace

BakeReport Bake(const Folders& folders, const std::vector<Rule>& rules, int threads) {
  // With zero threads no worker would start, and the jobs meant for any thread would never run.
  return Baker(folders, rules, std::max(threads, 1)).Run();
}

}  // namespace modara::bake
