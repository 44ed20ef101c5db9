/*
 * Turns two comma-separated preference strings into links and decoded pictures, held in static
 * vectors that `MoreGamesScreen` reads. After a delay `DownloadImages` splits the strings and
 * starts one `Download` routine per image address. The routines overlap and may finish in any
 * order, so each writes only to the index it was given. A picture that fails leaves its entry
 * null.
 */
#include "shell/MoreGame.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/net/ImageDecodeJob.h"
#include "platform/net/WebRequest.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/SheetDataConnector.h"

namespace game {
namespace {

// Set as the byte limit of both the download and the decoder.
constexpr std::size_t kMaxImageBytes = 2U * 1024U * 1024U;
constexpr std::size_t kMaxImages = 32;

}  // namespace

void MoreGame::Awake() {
  platform::Object::DontDestroyOnLoad(&gameObject());
  instance = this;
}

void MoreGame::Start() {
  if (auto* connector = GetComponent<SheetDataConnector>(); connector != nullptr) connector->Connect();
  // The delay gives the fetch begun above time to finish; nothing here waits for its result.
  Invoke("DownloadImages", static_cast<float>(moreGameLoadingTime), [this] { DownloadImages(); });
}

void MoreGame::OnDestroy() {
  // `Awake` lets the newest copy take over `instance`, so an older one being destroyed must not
  // clear it.
  if (instance == this) instance = nullptr;
}

void MoreGame::DownloadImages() {
  const std::string links = platform::PlayerPrefs::GetString(MoreGameLink);
  if (!links.empty()) MoreGameLinks = Split(links);
  const std::string images = platform::PlayerPrefs::GetString(MoreGameImageLink);
  // The pictures already held stay in this case, although the links may just have been replaced.
  if (images.empty()) return;
  std::vector<std::string> addresses = Split(images);
  if (addresses.size() > kMaxImages) {
    platform::Debug::LogWarning("MoreGame: " + std::to_string(addresses.size()) + " image addresses; only the first " +
                                std::to_string(kMaxImages) + " are downloaded");
    addresses.resize(kMaxImages);
  }
  // Sized before any routine starts so that each has an entry to write to; this also drops the
  // pictures of an earlier run.
  moreGameImage.assign(addresses.size(), nullptr);
  for (std::size_t i = 0; i < addresses.size(); ++i) StartRoutine(Download(addresses[i], i));
}

platform::Routine MoreGame::Download(std::string url, std::size_t index) {
  platform::Debug::Log("ImageURL:" + url);
  // `Split` keeps empty pieces, so "a,,b" leaves index 1 empty. That piece ends here, and "b"
  // keeps index 2 and stays paired with the third link.
  if (!IsWebAddress(url)) co_return;
  // No slot shows it, so it is neither fetched nor kept.
  if (index >= kShownSlots) co_return;
  platform::WebRequest::Limits limits;
  limits.maxBytes = kMaxImageBytes;
  auto request = platform::WebRequest::Get(url, limits);
  co_await platform::WaitFor{request};
  if (!request->succeeded()) co_return;
  platform::ImageDecoder::Limits imageLimits;
  imageLimits.maxBytes = kMaxImageBytes;
  auto decode = platform::ImageDecodeJob::Start(request->text(), imageLimits, {kSlotWidth, kSlotHeight},
                                                platform::Engine::Current().mainThreadQueue());
  // Gives up this routine's hold on the request, so it does not keep the response alive while the
  // decoding runs.
  request.reset();
  co_await platform::WaitFor{decode};
  if (!decode->image()) {
    platform::Debug::LogWarning("MoreGame: image " + std::to_string(index) + ": " + decode->error());
    co_return;
  }
  const auto& image = decode->image();
  platform::Debug::Log("MoreGame: image " + std::to_string(index) + " decoded to " + std::to_string(image->width) +
                       "x" + std::to_string(image->height));
  // The index is checked again because the vector is shared and may have been resized while this
  // routine was suspended.
  if (index < moreGameImage.size()) moreGameImage[index] = image;
}

std::vector<std::string> MoreGame::Split(const std::string& joined) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t comma = joined.find(','); comma != std::string::npos; comma = joined.find(',', start)) {
    pieces.push_back(joined.substr(start, comma - start));
    start = comma + 1;
  }
  // The last piece has no comma after it. "a,b," therefore ends with an empty piece, and an empty
  // string gives one empty piece, which is why the callers test for empty first.
  pieces.push_back(joined.substr(start));
  return pieces;
}

bool MoreGame::IsWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace game
