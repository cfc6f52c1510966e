/*
 * Stores the ledger as text, one entry per line, each starting with a letter for its kind. Answer
 * and output lines belong to the job line before them, so the order of lines carries meaning. Load
 * and Save must agree on this format field by field.
 */
#include "bake/driver/ledger.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "bake/driver/disk.h"

namespace modara::bake {
namespace {

// Any other first word makes Load return an empty ledger, so changing it discards the ledgers
// already on disk.
constexpr std::string_view kHeading = "ledger-1";
constexpr char kStampLine = 'S';
constexpr char kJobLine = 'J';
constexpr char kAnswerLine = 'A';
constexpr char kOutputLine = 'O';

// Reads back what the operator below writes. Quoting keeps paths with spaces in one piece.
Question ReadQuestion(std::istream& in) {
  char topic = 0;
  std::string subject;
  in >> topic >> std::quoted(subject);
  return {static_cast<Topic>(topic), subject};
}

std::ostream& operator<<(std::ostream& out, const Question& question) {
  return out << static_cast<char>(question.topic) << ' ' << std::quoted(question.subject);
}

}  // namespace

Ledger Ledger::Load(const std::string& file) {
  std::ifstream in(file);
  std::string name;
  if (!(in >> name) || name != kHeading) return {};

  Ledger ledger;
  // The job that answers and outputs are added to. Map entries don't move, so the pointer stays
  // valid as more jobs come in.
  JobRecord* job = nullptr;
  for (char kind = 0; in >> kind;) {
    if (kind == kStampLine && in >> std::quoted(name)) {
      FileStamp& stamp = ledger.stamps[name];
      in >> stamp.modified >> stamp.size >> stamp.digest;
    } else if (kind == kJobLine && in >> std::quoted(name)) {
      job = &ledger.jobs[name];
      in >> job->claimed;
    } else if (kind == kAnswerLine && job) {
      in >> job->answers[ReadQuestion(in)];
    } else if (kind == kOutputLine && job) {
      job->outputs.push_back(ReadQuestion(in));
    } else {
      // An unknown letter, an unreadable name, or an answer before the first job spoils the whole
      // ledger.
      return {};
    }
    if (!in) return {};
  }
  return ledger;
}

void Ledger::Save(const std::string& file) const {
  std::ostringstream out;
  out << kHeading << '\n';
  for (const auto& [path, stamp] : stamps) {
    out << kStampLine << ' ' << std::quoted(path) << ' ' << stamp.modified << ' ' << stamp.size
        << ' ' << stamp.digest << '\n';
  }
  for (const auto& [name, job] : jobs) {
    // A job "r:a b" with the claim 7 is written as J "r:a b" 7.
    out << kJobLine << ' ' << std::quoted(name) << ' ' << job.claimed << '\n';
    for (const auto& [question, answer] : job.answers) {
      out << kAnswerLine << ' ' << question << ' ' << answer << '\n';
    }
    for (const Question& output : job.outputs) out << kOutputLine << ' ' << output << '\n';
  }
  UpdateFile(file, out.str());
}

}  // namespace modara::bake
