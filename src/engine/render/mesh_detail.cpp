#include "engine/render/mesh_detail.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_simplifier.h"

namespace modara {
namespace {

/// The errors of the copies that may be made, as shares of the longest side of the mesh's box.
constexpr std::array<float, 3> kErrors = {1 / 256.0f, 1 / 64.0f, 1 / 16.0f};
/// A mesh with fewer triangles is cheap enough as it is.
constexpr size_t kFewestTriangles = 200;
/// A copy is kept only if it has at most this share of the triangles of the finer one before it.
constexpr float kMostKept = 0.8f;
/// One thread makes copies for each this many cores, up to `kMostMakers`.
constexpr unsigned kCoresPerMaker = 4;
constexpr unsigned kMostMakers = 4;

}  // namespace

std::vector<MeshDetail> BuildMeshDetails(const MeshData& data, const Bounds& bounds,
                                         std::vector<uint32_t>& indices) {
  std::vector<MeshDetail> details;
  if (data.indices.size() < kFewestTriangles * 3) return details;
  const Vec3 size = bounds.Size();
  const float longest = std::max({size.x, size.y, size.z});
  if (!(longest > 0)) return details;

  std::vector<MeshSimplifier> parts;
  parts.reserve(data.parts.size());
  for (const MeshPart& part : data.parts) parts.emplace_back(data, part);
  size_t finer = data.indices.size();
  for (const float share : kErrors) {
    MeshDetail detail{.error = longest * share, .parts = {}};
    const size_t start = indices.size();
    for (size_t i = 0; i < parts.size(); ++i) {
      const size_t first = indices.size();
      for (const auto& triangle : parts[i].SimplifyTo(detail.error)) {
        indices.insert(indices.end(), triangle.begin(), triangle.end());
      }
      const MeshPart& part = data.parts[i];
      detail.parts.push_back({first, indices.size() - first, part.firstVertex, part.vertexCount});
    }
    const size_t kept = indices.size() - start;
    if (static_cast<float>(kept) > kMostKept * static_cast<float>(finer)) {
      indices.resize(start);
      continue;
    }
    finer = kept;
    details.push_back(std::move(detail));
  }
  return details;
}

const MeshDetail* CoarsestDetail(std::span<const MeshDetail> details, float pixelsPerUnit,
                                 float pixels) {
  const MeshDetail* coarsest = nullptr;
  for (const MeshDetail& detail : details) {
    if (detail.error * pixelsPerUnit <= pixels) coarsest = &detail;
  }
  return coarsest;
}

/// The threads behind `MeshDetailsLater`, for the life of the process. Until a level's meshes have
/// their copies, its frames draw all their triangles, so a few threads share the work.
class MeshDetailMaker {
 public:
  static MeshDetailMaker& Instance() {
    static MeshDetailMaker maker;
    return maker;
  }

  void Add(std::shared_ptr<MeshDetailsLater> job) {
    {
      const std::scoped_lock lock(mutex);
      jobs.push_back(std::move(job));
    }
    wake.notify_one();
  }

 private:
  MeshDetailMaker() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1u);
    for (unsigned i = 0; i < std::clamp(cores / kCoresPerMaker, 1u, kMostMakers); ++i) {
      threads.emplace_back([this](const std::stop_token& stop) { Run(stop); });
    }
  }

  void Run(const std::stop_token& stop) {
    while (true) {
      std::shared_ptr<MeshDetailsLater> job;
      {
        std::unique_lock lock(mutex);
        if (!wake.wait(lock, stop, [this] { return !jobs.empty(); })) return;
        job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
      }
      const double start = ThreadSeconds();
      bool built = false;
      {
        const std::scoped_lock making(job->making);
        if (job->mesh) {
          job->details =
              BuildMeshDetails(job->mesh->Data(), job->mesh->LocalBounds(), job->indices);
          built = true;
        }
        job->done.store(true, std::memory_order_release);
      }
      // The counts are shared by the threads, so they change only under the queue's lock.
      const std::scoped_lock lock(mutex);
      made += built ? 1 : 0;
      spent += ThreadSeconds() - start;
      if (--busy == 0 && jobs.empty()) ReportIdle();
    }
  }

  // What a level's copies cost, summed over the threads, from when they last fell idle.
  void ReportIdle() {
    Log::Info("Made the coarser copies of {} meshes in {:.0f} ms of processor time", made,
              spent * 1000);
    made = 0;
    spent = 0;
  }

  // Not the clock's time, which counts while a busy machine runs other threads.
  static double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
  }

  std::mutex mutex;
  std::condition_variable_any wake;
  std::deque<std::shared_ptr<MeshDetailsLater>> jobs;
  unsigned busy = 0;
  size_t made = 0;
  double spent = 0;
  std::vector<std::jthread> threads;  // last, so that they stop before the rest goes
};

std::shared_ptr<MeshDetailsLater> MeshDetailsLater::Start(const Mesh& mesh) {
  if (mesh.Data().indices.size() < kFewestTriangles * 3) return nullptr;
  auto job = std::make_shared<MeshDetailsLater>();
  job->mesh = &mesh;
  MeshDetailMaker::Instance().Add(job);
  return job;
}

void MeshDetailsLater::Cancel() {
  const std::scoped_lock lock(making);
  mesh = nullptr;
}

}  // namespace modara
