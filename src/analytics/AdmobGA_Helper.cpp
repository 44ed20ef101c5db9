/*
 * Turns an ad step into its report with one array lookup, using the enum's number as the index.
 * The table is a compile-time constant, so nothing has to be set up before the first call and
 * concurrent calls share no changing data here. GA_Log and EventName both go through Find, which
 * answers a value outside the table with a null pointer, and then decide by the kind of the entry
 * they get. LogGAEvent skips the table and passes its text straight on.
 */
#include "analytics/AdmobGA_Helper.h"

#include <array>
#include <cstddef>

#include "analytics/Constant.h"
#include "platform/core/Debug.h"

namespace game {
namespace {

using E = AdmobGAEvents;

// Decides where an entry's text goes. Nothing is also the default kind, so a slot that no line
// below fills stays silent without being listed.
enum class EntryKind { Nothing, Event, OfflineLine };

// One table slot. The text is only a view, which holds up because the table fills it from string
// literals, and those live as long as the program.
struct Entry {
  EntryKind kind = EntryKind::Nothing;
  std::string_view text;
};

// Values 0..160 have an entry; anything above reports nothing.
constexpr std::size_t kTableSize = 161;

// Turns a value into its slot without a range check. That is enough while the table is built,
// since an index past the end there makes the constant expression invalid and stops the build.
// Values that arrive at run time go through Find instead.
constexpr std::size_t Index(E value) { return static_cast<std::size_t>(value); }

// Filled at compile time; entries left out report nothing.
constexpr std::array<Entry, kTableSize> kEntries = [] {
  // The empty braces give each slot its default members, so it starts as Nothing with an empty
  // text.
  std::array<Entry, kTableSize> t{};
  // Writes one slot and marks it as an event. A second call for the same value replaces the first
  // without a sound, which is why the filled slots are counted after the table.
  auto name = [&t](E value, std::string_view text) { t[Index(value)] = {EntryKind::Event, text}; };

  name(E::Initializing, "Admob_Initializing");
  name(E::Initialized, "Admob_Initialized");
  name(E::AdaptersInitialized, "Admob_Adapters_Initialized");
  name(E::AdaptersNotInitialized, "Admob_Adapters_NotInitialized");

  // The tiered names share one pattern: format, step, then tier as H, M or L.
  // GA_Log(E::LoadVideoAd_Medium_ECPM), for example, reads its slot and reports
  // "Admob_vAd_Request_M_Ecpm".
  name(E::LoadInterstitialHighAd, "Admob_iAd_Request_H_Ecpm");
  name(E::LoadInterstitialMediumAd, "Admob_iAd_Request_M_Ecpm");
  name(E::LoadInterstitialLowAd, "Admob_iAd_Request_L_Ecpm");
  name(E::LoadVideoAd_High_ECPM, "Admob_vAd_Request_H_Ecpm");
  name(E::LoadVideoAd_Medium_ECPM, "Admob_vAd_Request_M_Ecpm");
  name(E::LoadVideoAd_Low_ECPM, "Admob_vAd_Request_L_Ecpm");
  name(E::LoadRewardedAd_H_Ecpm, "Admob_rAd_Request_H_Ecpm");
  name(E::LoadRewardedAd_M_Ecpm, "Admob_rAd_Request_M_Ecpm");
  name(E::LoadRewardedAd_L_Ecpm, "Admob_rAd_Request_L_Ecpm");

  name(E::InterstitialAdLoadedHigh, "Admob_iAd_Loaded_H_Ecpm");
  name(E::InterstitialAdLoadedMedium, "Admob_iAd_Loaded_M_Ecpm");
  name(E::InterstitialAdLoadedLow, "Admob_iAd_Loaded_L_Ecpm");
  // These three texts end in ECPM in capitals, where the other tiered names end in Ecpm. The text
  // goes out exactly as spelled here, so changing the case changes the reported name.
  name(E::VideoAdLoaded_H_ECPM, "Admob_vAd_Loaded_H_ECPM");
  name(E::VideoAdLoaded_M_ECPM, "Admob_vAd_Loaded_M_ECPM");
  name(E::VideoAdLoaded_L_ECPM, "Admob_vAd_Loaded_L_ECPM");
  name(E::RewardedAdLoaded_H_Ecpm, "Admob_rAd_Loaded_H_Ecpm");

  // ShowCall, WillDisplay and Displayed are separate steps with their own slots. The table does
  // not link them or check their order; each is reported only when a caller passes its value.
  name(E::ShowInterstitialAdHigh, "Admob_iAd_ShowCall_H_Ecpm");
  name(E::ShowInterstitialAdMedium, "Admob_iAd_ShowCall_M_Ecpm");
  name(E::ShowInterstitialAdLow, "Admob_iAd_ShowCall_L_Ecpm");
  name(E::ShowVideoAd_H_ECPM, "Admob_vAd_ShowCall_H_Ecpm");
  name(E::ShowVideoAd_M_ECPM, "Admob_vAd_ShowCall_M_Ecpm");
  name(E::ShowVideoAd_L_ECPM, "Admob_vAd_ShowCall_L_Ecpm");
  name(E::ShowRewardedAd_H_Ecpm, "Admob_rAd_ShowCall_H_Ecpm");
  name(E::ShowRewardedAd_M_Ecpm, "Admob_rAd_ShowCall_M_Ecpm");
  name(E::ShowRewardedAd_L_Ecpm, "Admob_rAd_ShowCall_L_Ecpm");

  name(E::InterstitialAdWillDisplayHigh, "Admob_iAd_WillDisplay_H_Ecpm");
  name(E::InterstitialAdWillDisplayMedium, "Admob_iAd_WillDisplay_M_Ecpm");
  name(E::InterstitialAdWillDisplayLow, "Admob_iAd_WillDisplay_L_Ecpm");
  name(E::VideoAdWillDisplay_H_ECPM, "Admob_vAd_WillDisplay_H_Ecpm");
  name(E::VideoAdWillDisplay_M_ECPM, "Admob_vAd_WillDisplay_M_Ecpm");
  name(E::VideoAdWillDisplay_L_ECPM, "Admob_vAd_WillDisplay_L_Ecpm");
  name(E::RewardedAdWillDisplay_H_Ecpm, "Admob_rAd_WillDisplay_H_Ecpm");
  name(E::RewardedAdWillDisplay_M_Ecpm, "Admob_rAd_WillDisplay_M_Ecpm");
  name(E::RewardedAdWillDisplay_L_Ecpm, "Admob_rAd_WillDisplay_L_Ecpm");

  name(E::InterstitialAdDisplayedHigh, "Admob_iAd_Displayed_H_Ecpm");
  name(E::InterstitialAdDisplayedMedium, "Admob_iAd_Displayed_M_Ecpm");
  name(E::InterstitialAdDisplayedLow, "Admob_iAd_Displayed_L_Ecpm");
  name(E::VideoAdDisplayed_H_ECPM, "Admob_vAd_Displayed_H_Ecpm");
  name(E::VideoAdDisplayed_M_ECPM, "Admob_vAd_Displayed_M_Ecpm");
  name(E::VideoAdDisplayed_L_ECPM, "Admob_vAd_Displayed_L_Ecpm");
  name(E::RewardedAdDisplayed_H_Ecpm, "Admob_rAd_Displayed_H_Ecpm");
  name(E::RewardedAdDisplayed_M_Ecpm, "Admob_rAd_Displayed_M_Ecpm");
  name(E::RewardedAdDisplayed_L_Ecpm, "Admob_rAd_Displayed_L_Ecpm");

  // The texts are written out by hand, not built from the enumerator, so an uneven spelling such
  // as InterstitialAdNoInventorylow still reports the regular "_L_Ecpm" ending.
  name(E::InterstitialAdNoInventoryHigh, "Admob_iAd_NoInventory_H_Ecpm");
  name(E::InterstitialAdNoInventoryMedium, "Admob_iAd_NoInventory_M_Ecpm");
  name(E::InterstitialAdNoInventorylow, "Admob_iAd_NoInventory_L_Ecpm");
  name(E::VideoAdNoInventory_H_ECPM, "Admob_vAd_NoInventory_H_Ecpm");
  name(E::VideoAdNoInventory_M_ECPM, "Admob_vAd_NoInventory_M_Ecpm");
  name(E::VideoAdNoInventory_L_ECPM, "Admob_vAd_NoInventory_L_Ecpm");
  name(E::RewardedAdNoInventory_H_ECPM, "Admob_rAd_NoInventory_H_Ecpm");
  name(E::RewardedAdNoInventory_M_ECPM, "Admob_rAd_NoInventory_M_Ecpm");
  name(E::RewardedAdNoInventory_L_ECPM, "Admob_rAd_NoInventory_L_Ecpm");

  // Started and Reward names exist only for the rewarded format; the interstitial and video blocks
  // have no such steps.
  name(E::RewardedAdStarted_H_ECPM, "Admob_rAd_Started_H_Ecpm");
  name(E::RewardedAdStarted_M_ECPM, "Admob_rAd_Started_M_Ecpm");
  name(E::RewardedAdStarted_L_ECPM, "Admob_rAd_Started_L_Ecpm");
  name(E::RewardedAdReward_H_ECPM, "Admob_rAd_Reward_H_Ecpm");
  name(E::RewardedAdReward_M_ECPM, "Admob_rAd_Reward_M_Ecpm");

  // Clicks have one name per format and no tier, so a report of a click does not tell which tier's
  // ad was pressed.
  name(E::InterstitialAdClicked, "Admob_iAd_Clicked");
  name(E::VideoAdClicked, "Admob_vAd_Clicked");
  name(E::RewardedAdClicked, "Admob_rAd_Clicked");

  name(E::InterstitialAdClosed_High_ECPM, "Admob_iAd_Closed_H_Ecpm");
  name(E::InterstitialAdClosed_Medium_ECPM, "Admob_iAd_Closed_M_Ecpm");
  name(E::InterstitialAdClosed_Low_ECPM, "Admob_iAd_Closed_L_Ecpm");
  name(E::VideoAdClosed_High_ECPM, "Admob_vAd_Closed_H_Ecpm");
  name(E::VideoAdClosed_Medium_ECPM, "Admob_vAd_Closed_M_Ecpm");
  name(E::VideoAdClosed_Low_ECPM, "Admob_vAd_Closed_L_Ecpm");
  name(E::RewardedAdClosed_H_ECPM, "Admob_rAd_Closed_H_Ecpm");
  name(E::RewardedAdClosed_M_ECPM, "Admob_rAd_Closed_M_Ecpm");
  name(E::RewardedAdClosed_L_ECPM, "Admob_rAd_Closed_L_Ecpm");

  name(E::RewardedAdFailedToShow, "Admob_rAd_RewardFailedToShow");

  // The banner blocks use the same pattern with four format codes: SB for SmallBanner, AB for
  // SmallAdaptiveBanner, SMB for SmallSmartBanner and MB for MediumBanner. Each step has twelve
  // names, four formats by three tiers.
  name(E::LoadSmallBanner_H_Ecpm, "Admob_SB_Request_H_Ecpm");
  name(E::LoadSmallBanner_M_Ecpm, "Admob_SB_Request_M_Ecpm");
  name(E::LoadSmallBanner_L_Ecpm, "Admob_SB_Request_L_Ecpm");
  name(E::LoadSmallAdaptiveBanner_H_Ecpm, "Admob_AB_Request_H_Ecpm");
  name(E::LoadSmallAdaptiveBanner_M_Ecpm, "Admob_AB_Request_M_Ecpm");
  name(E::LoadSmallAdaptiveBanner_L_Ecpm, "Admob_AB_Request_L_Ecpm");
  name(E::LoadSmallSmartBanner_H_Ecpm, "Admob_SMB_Request_H_Ecpm");
  name(E::LoadSmallSmartBanner_M_Ecpm, "Admob_SMB_Request_M_Ecpm");
  name(E::LoadSmallSmartBanner_L_Ecpm, "Admob_SMB_Request_L_Ecpm");
  name(E::LoadMediumBanner_H_Ecpm, "Admob_MB_Request_H_Ecpm");
  name(E::LoadMediumBanner_M_Ecpm, "Admob_MB_Request_M_Ecpm");
  name(E::LoadMediumBanner_L_Ecpm, "Admob_MB_Request_L_Ecpm");

  name(E::ShowSmallBanner_H_Ecpm, "Admob_SB_ShowCall_H_Ecpm");
  name(E::ShowSmallBanner_M_Ecpm, "Admob_SB_ShowCall_M_Ecpm");
  name(E::ShowSmallBanner_L_Ecpm, "Admob_SB_ShowCall_L_Ecpm");
  name(E::ShowSmallAdaptiveBanner_H_Ecpm, "Admob_AB_ShowCall_H_Ecpm");
  name(E::ShowSmallAdaptiveBanner_M_Ecpm, "Admob_AB_ShowCall_M_Ecpm");
  name(E::ShowSmallAdaptiveBanner_L_Ecpm, "Admob_AB_ShowCall_L_Ecpm");
  name(E::ShowSmallSmartBanner_H_Ecpm, "Admob_SMB_ShowCall_H_Ecpm");
  name(E::ShowSmallSmartBanner_M_Ecpm, "Admob_SMB_ShowCall_M_Ecpm");
  name(E::ShowSmallSmartBanner_L_Ecpm, "Admob_SMB_ShowCall_L_Ecpm");
  name(E::ShowMediumBanner_H_Ecpm, "Admob_MB_ShowCall_H_Ecpm");
  name(E::ShowMediumBanner_M_Ecpm, "Admob_MB_ShowCall_M_Ecpm");
  name(E::ShowMediumBanner_L_Ecpm, "Admob_MB_ShowCall_L_Ecpm");

  name(E::SmallBannerLoaded_H_Ecpm, "Admob_SB_Loaded_H_Ecpm");
  name(E::SmallBannerLoaded_M_Ecpm, "Admob_SB_Loaded_M_Ecpm");
  name(E::SmallBannerLoaded_L_Ecpm, "Admob_SB_Loaded_L_Ecpm");
  name(E::SmallAdaptiveBannerLoaded_H_Ecpm, "Admob_AB_Loaded_H_Ecpm");
  name(E::SmallAdaptiveBannerLoaded_M_Ecpm, "Admob_AB_Loaded_M_Ecpm");
  name(E::SmallAdaptiveBannerLoaded_L_Ecpm, "Admob_AB_Loaded_L_Ecpm");
  name(E::SmallSmartBannerLoaded_H_Ecpm, "Admob_SMB_Loaded_H_Ecpm");
  name(E::SmallSmartBannerLoaded_M_Ecpm, "Admob_SMB_Loaded_M_Ecpm");
  name(E::SmallSmartBannerLoaded_L_Ecpm, "Admob_SMB_Loaded_L_Ecpm");
  name(E::MediumBannerLoaded_H_Ecpm, "Admob_MB_Loaded_H_Ecpm");
  name(E::MediumBannerLoaded_M_Ecpm, "Admob_MB_Loaded_M_Ecpm");
  name(E::MediumBannerLoaded_L_Ecpm, "Admob_MB_Loaded_L_Ecpm");

  name(E::SmallBannerNoInventory_H_Ecpm, "Admob_SB_NoInventory_H_Ecpm");
  name(E::SmallBannerNoInventory_M_Ecpm, "Admob_SB_NoInventory_M_Ecpm");
  name(E::SmallBannerNoInventory_L_Ecpm, "Admob_SB_NoInventory_L_Ecpm");
  name(E::SmallAdaptiveBannerNoInventory_H_Ecpm, "Admob_AB_NoInventory_H_Ecpm");
  name(E::SmallAdaptiveBannerNoInventory_M_Ecpm, "Admob_AB_NoInventory_M_Ecpm");
  name(E::SmallAdaptiveBannerNoInventory_L_Ecpm, "Admob_AB_NoInventory_L_Ecpm");
  name(E::SmallSmartBannerNoInventory_H_Ecpm, "Admob_SMB_NoInventory_H_Ecpm");
  name(E::SmallSmartBannerNoInventory_M_Ecpm, "Admob_SMB_NoInventory_M_Ecpm");
  name(E::SmallSmartBannerNoInventory_L_Ecpm, "Admob_SMB_NoInventory_L_Ecpm");
  name(E::MediumBannerNoInventory_H_Ecpm, "Admob_MB_NoInventory_H_Ecpm");
  name(E::MediumBannerNoInventory_M_Ecpm, "Admob_MB_NoInventory_M_Ecpm");
  name(E::MediumBannerNoInventory_L_Ecpm, "Admob_MB_NoInventory_L_Ecpm");

  name(E::SmallBannerDisplayed_H_Ecpm, "Admob_SB_Displayed_H_Ecpm");
  name(E::SmallBannerDisplayed_M_Ecpm, "Admob_SB_Displayed_M_Ecpm");
  name(E::SmallBannerDisplayed_L_Ecpm, "Admob_SB_Displayed_L_Ecpm");
  name(E::SmallAdaptiveBannerDisplayed_H_Ecpm, "Admob_AB_Displayed_H_Ecpm");
  name(E::SmallAdaptiveBannerDisplayed_M_Ecpm, "Admob_AB_Displayed_M_Ecpm");
  name(E::SmallAdaptiveBannerDisplayed_L_Ecpm, "Admob_AB_Displayed_L_Ecpm");
  name(E::SmallSmartBannerDisplayed_H_Ecpm, "Admob_SMB_Displayed_H_Ecpm");
  name(E::SmallSmartBannerDisplayed_M_Ecpm, "Admob_SMB_Displayed_M_Ecpm");
  name(E::SmallSmartBannerDisplayed_L_Ecpm, "Admob_SMB_Displayed_L_Ecpm");
  name(E::MediumBannerDisplayed_H_Ecpm, "Admob_MB_Displayed_H_Ecpm");
  name(E::MediumBannerDisplayed_M_Ecpm, "Admob_MB_Displayed_M_Ecpm");
  name(E::MediumBannerDisplayed_L_Ecpm, "Admob_MB_Displayed_L_Ecpm");

  // The offline interstitial is only logged, never reported.
  t[Index(E::InterstialOffline)] = {EntryKind::OfflineLine, "GG >> Admob_iad_ShowCall_Offline"};
  return t;
}();

// Counts filled event slots, not calls to name, so two calls for one value add only one. The
// offline line has its own kind and is left out.
constexpr std::size_t CountEvents() {
  std::size_t count = 0;
  for (const Entry& entry : kEntries) count += entry.kind == EntryKind::Event ? 1 : 0;
  return count;
}
// Must be raised or lowered together with the table. If a new name lands on a value that already
// has one, the count stays at 134 instead of reaching 135, and the build stops once the expected
// number has been updated.
static_assert(CountEvents() == 134, "every ad step with a name is in the table once");

// Gives the slot for a value, or nullptr when the value lies outside the table: 160 is the last
// slot, while 161 and -1 give nullptr. The sign is tested before the conversion to an unsigned
// index, where -1 would become a huge number. The pointer leads into constant data and stays
// valid.
const Entry* Find(AdmobGAEvents value) {
  const auto raw = static_cast<int>(value);
  if (raw < 0 || static_cast<std::size_t>(raw) >= kTableSize) return nullptr;
  return &kEntries[static_cast<std::size_t>(raw)];
}

}  // namespace

// A value outside the table and one inside it without an entry end the same way, with no report.
// The offline line goes to the debug log alone, so a design-event sink does not see it.
void AdmobGA_Helper::GA_Log(AdmobGAEvents log) {
  const Entry* entry = Find(log);
  if (entry == nullptr) return;
  switch (entry->kind) {
    case EntryKind::Nothing: return;
    case EntryKind::Event: Constant::LogDesignEvent(entry->text); return;
    case EntryKind::OfflineLine: platform::Debug::Log(entry->text); return;
  }
}

// The text may hold colons, which LogDesignEvent replaces before a sink sees them: "a:b" arrives
// as "a_b".
void AdmobGA_Helper::LogGAEvent(std::string_view log) { Constant::LogDesignEvent(log); }

// Reports nothing itself. The offline interstitial gives an empty view although GA_Log writes a
// line for it, because that line is not an event. No name in the table holds a colon, so the view
// returned equals the text a sink would receive for the same value.
std::string_view AdmobGA_Helper::EventName(AdmobGAEvents value) {
  const Entry* entry = Find(value);
  if (entry == nullptr || entry->kind != EntryKind::Event) return {};
  return entry->text;
}

}  // namespace game
