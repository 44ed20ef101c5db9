/*
 * Judges a URL by its text alone, without parsing it fully or contacting anything, and words the
 * log line for a refusal. IsAllowed runs its checks in a fixed order, and the first that fails
 * supplies the reason. Later checks lean on earlier ones: the scheme is compared only after its
 * syntax has been verified. RefusalMessage passes the URL through Printable because a refused URL
 * may hold arbitrary bytes.
 */
#include "platform/device/UrlPolicy.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace platform {
namespace {

// Counts input bytes, before escaping. An escape takes four characters, so the output can reach
// 1200 plus the dots.
constexpr std::size_t kMaxPrintable = 300;

// Schemes that run or read local content; never opened, whatever the settings say.
constexpr std::array<std::string_view, 4> kNeverSchemes = {"file", "javascript", "data", "vbscript"};

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Handles ASCII letters only, so the process locale cannot change how schemes compare.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) { return Lower(c); });
  return out;
}

// scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ). Starting with a letter
// also means no URL can pass for an option of the opener.
bool IsSchemeSyntax(std::string_view scheme) {
  if (scheme.empty() || !IsAlpha(scheme.front())) return false;
  return std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return IsAlpha(c) || IsDigit(c) || c == '+' || c == '-' || c == '.';
  });
}

bool HasOnlyVisibleAscii(std::string_view url) {
  return std::all_of(url.begin(), url.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f;
  });
}

// Returns false so that a check can record its reason and leave in one statement; a null reason is
// skipped.
bool Refuse(std::string* reason, std::string text) {
  if (reason) *reason = std::move(text);
  return false;
}

}  // namespace

bool UrlPolicy::IsAllowed(std::string_view url, const std::vector<std::string>& appLinkSchemes,
                          std::string* reason) {
  if (url.empty()) return Refuse(reason, "the URL is empty");
  if (url.size() > kMaxLength) {
    return Refuse(reason, "the URL is longer than " + std::to_string(kMaxLength) + " characters");
  }
  if (!HasOnlyVisibleAscii(url)) {
    return Refuse(reason, "the URL holds spaces, control characters or non-ASCII bytes");
  }
  const auto colon = url.find(':');
  if (colon == std::string_view::npos) return Refuse(reason, "the URL has no scheme");
  const auto rawScheme = url.substr(0, colon);
  if (!IsSchemeSyntax(rawScheme)) return Refuse(reason, "the URL's scheme is malformed");

  const std::string scheme = Lower(rawScheme);
  const auto rest = url.substr(colon + 1);
  // Runs on the lowercased scheme and before the configured list, so "JavaScript:" is caught here
  // and no setting can let it through.
  if (std::find(kNeverSchemes.begin(), kNeverSchemes.end(), scheme) != kNeverSchemes.end()) {
    return Refuse(reason, "the scheme '" + scheme + "' is never opened");
  }
  if (scheme == "http" || scheme == "https") {
    if (rest.size() < 3 || rest.substr(0, 2) != "//" || rest[2] == '/') {
      return Refuse(reason, "the " + scheme + " URL has no host");
    }
    return true;
  }
  const bool configured = std::any_of(appLinkSchemes.begin(), appLinkSchemes.end(),
                                      [&](const std::string& s) { return Lower(s) == scheme; });
  if (!configured) return Refuse(reason, "the scheme '" + scheme + "' is not allowed");
  if (rest.empty()) return Refuse(reason, "the URL has nothing after its scheme");
  return true;
}

std::string UrlPolicy::Printable(std::string_view url) {
  std::string out;
  for (char c : url.substr(0, kMaxPrintable)) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so text that already looks like an escape stays distinct: a
    // literal \x41 is written as \x5cx41.
    if (byte >= 0x20 && byte < 0x7f && c != '\\') {
      out += c;
      continue;
    }
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
    out += escaped;
  }
  if (url.size() > kMaxPrintable) out += "...";
  return out;
}

std::string UrlPolicy::RefusalMessage(std::string_view url, std::string_view reason) {
  return "device: refused to open \"" + Printable(url) + "\": " + std::string(reason);
}

}  // namespace platform
