#pragma once
// Decodes downloaded image bytes on a worker thread, shrunk to fit a box, and
// hands the result back through the main-thread queue: a routine waits for it
// with `co_await WaitFor{job}` and reads image() or error() on the main thread.
// One picture is decoded at a time, so only one decode's buffers are held at
// once (a whole picture only for the formats not decoded row by row).

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/core/Routine.h"
#include "platform/net/DecodedImage.h"
#include "platform/net/ImageDecoder.h"

namespace platform {

class MainThreadQueue;

class ImageDecodeJob final : public Waitable {
 public:
  struct Box {
    int width = 0;
    int height = 0;
  };

  static std::shared_ptr<ImageDecodeJob> Start(std::string bytes, const ImageDecoder::Limits& limits, Box box,
                                               MainThreadQueue& queue);
  // Waits for the worker (which skips a decode not yet begun); a result still
  // on its way to the main thread is dropped.
  ~ImageDecodeJob() override;
  ImageDecodeJob(const ImageDecodeJob&) = delete;
  ImageDecodeJob& operator=(const ImageDecodeJob&) = delete;

  // True once the result has reached the main thread.
  bool isDone() const override { return done_; }
  const std::shared_ptr<const DecodedImage>& image() const { return image_; }
  const std::string& error() const { return error_; }

 private:
  ImageDecodeJob() = default;
  void Run(std::string bytes, ImageDecoder::Limits limits, Box box, MainThreadQueue& queue);

  std::weak_ptr<ImageDecodeJob> self_;
  std::thread worker_;
  std::atomic<bool> dropped_{false};
  // Written by the worker before it posts; read on the main thread after the post runs.
  std::shared_ptr<const DecodedImage> decoded_;
  std::string decodeError_;
  // Main thread only.
  bool done_ = false;
  std::shared_ptr<const DecodedImage> image_;
  std::string error_;
};

}  // namespace platform
