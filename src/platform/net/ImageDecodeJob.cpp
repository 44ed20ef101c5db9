/*
 * Runs one image decode on its own thread and publishes the result through a task on the
 * main-thread queue.
 */
#include "platform/net/ImageDecodeJob.h"

#include <mutex>

#include "platform/core/MainThreadQueue.h"

namespace platform {
namespace {

std::mutex& OneDecodeAtATime() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

std::shared_ptr<ImageDecodeJob> ImageDecodeJob::Start(std::string bytes, const ImageDecoder::Limits& limits, Box box,
                                                      MainThreadQueue& queue) {
  std::shared_ptr<ImageDecodeJob> job(new ImageDecodeJob());
  // Set before the thread starts, because Run copies it into its task; being weak, it does not
  // keep a dropped job alive.
  job->self_ = job;
  job->worker_ = std::thread(&ImageDecodeJob::Run, job.get(), std::move(bytes), limits, box, std::ref(queue));
  return job;
}

ImageDecodeJob::~ImageDecodeJob() {
  // Set before joining, so a worker still waiting its turn returns without decoding.
  dropped_ = true;
  if (worker_.joinable()) worker_.join();
}

void ImageDecodeJob::Run(std::string bytes, ImageDecoder::Limits limits, Box box, MainThreadQueue& queue) {
  {
    std::lock_guard lock(OneDecodeAtATime());
    // Checked only once the lock is held, since the wait for it may be long.
    if (dropped_) return;
    decoded_ = ImageDecoder::DecodeToFit(bytes, limits, box.width, box.height, decodeError_);
  }
  bytes = {};
  queue.Post([weak = self_] {
    const std::shared_ptr<ImageDecodeJob> job = weak.lock();
    if (!job) return;
    job->image_ = std::move(job->decoded_);
    job->error_ = std::move(job->decodeError_);
    job->done_ = true;
  });
}

}  // namespace platform
