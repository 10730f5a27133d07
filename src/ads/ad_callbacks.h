// How news of an ad travels: an adapter tells the ads system through its two records, and the system tells the
// conditions and the caller through theirs. A listener adds itself to the events that it cares about:
//
//     auto callback = std::make_shared<AdRewardCallback>();
//     callback->OnAdCompleted.Add({this, [this](const RewardAdCallbackData&) { ShowSolution(); }});
#pragma once

#include <string>

#include "platform/core/callback.h"

namespace GameCore {

class AdsAdapter;

struct AdCallbackData {
    std::string placementId;  // of the last ad of this kind that was shown; empty before the first
    std::string adapterName;
};

struct RewardAdCallbackData : AdCallbackData {
    std::string rewardId;
    double rewardQuantity = 0;
};

using AdEvent = Platform::CallbackList<const AdCallbackData&>;

struct BaseAdCallback {
    AdEvent OnAdLoaded, OnAdFailedToLoad, OnAdShown, OnAdClosed;
};

struct AdInterCallback : BaseAdCallback {
    AdEvent OnAdClicked;
};

struct AdRewardCallback : BaseAdCallback {
    Platform::CallbackList<const RewardAdCallbackData&> OnAdCompleted;
    AdEvent OnAdFailedToShow;
    AdEvent OnAdCanceled;  // follows OnAdClosed when no reward was earned
};

struct AdapterCallBackData {
    AdsAdapter& adapter;
};

using AdapterEvent = Platform::CallbackList<const AdapterCallBackData&>;

struct BaseAdapterCallback {
    AdapterEvent OnAdLoaded, OnAdFailedToLoad, OnAdShown, OnAdClosed;
};

struct AdapterInterCallback : BaseAdapterCallback {
    AdapterEvent OnAdClicked;
};

struct AdapterRewardCallback : BaseAdapterCallback {
    AdapterEvent OnAdFailedToShow, OnAdCompleted, OnAdCanceled;
};

}  // namespace GameCore
