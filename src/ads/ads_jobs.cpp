/*
 * Reads the ads configuration, starts the ads system with it, and then ties that system to the
 * signals of the game. The listener job takes the system from the slot that the first job fills,
 * so it has to run second.
 */
#include "ads/ads_jobs.h"

#include "ads/ads_system.h"
#include "ads/ads_types.h"
#include "cardgame/signals.h"
#include "framework/locator.h"
#include "platform/core/log.h"
#include "shell/config/remote_config.h"

namespace Solitaire {
namespace {

using GameCore::AdsConfig;
using GameCore::IAdsSystem;
using GameCore::Locator;

AdsConfig ReadAdsConfig() {
    // The configuration holds lists of pointers to base types, so the reader needs the ads types
    // to build the concrete ones.
    const auto binder = std::make_shared<GameCore::SimpleSerializationBinder>();
    binder->additionalAssemblies.push_back(&GameCore::AdsTypes());

    const std::string text = Locator<RemoteConfig>::Instance()->GetData("ads").value_or("");
    try {
        // Missing and empty text both end up here and share the handler for unreadable JSON. The
        // default configuration returned there has `enable` false.
        if (text.empty()) throw GameCore::JsonError("there is no text");
        AdsConfig config;
        GameCore::FromJson(text, config, {binder});
        return config;
    } catch (const GameCore::JsonError& error) {
        Log::Error("[Ads] The configuration can not be read, so ads stay off: {}", error.what());
        return {};
    }
}

}  // namespace

void InitAdsSystemJob::Execute() {
    const auto adsSystem = std::make_shared<GameCore::AdsSystem>();
    // Initialised before it goes into the slot, so nobody finds it there half set up.
    adsSystem->Init(ReadAdsConfig());
    Locator<IAdsSystem>::Set(adsSystem);
}

void InitAdsListenerJob::Execute() {
    // The handlers hold shares of the system, which keep it alive as long as they stay bound.
    const auto ads = Locator<IAdsSystem>::Instance();
    SignalHub::Bind<NewGameSignal>([ads](const NewGameSignal&) { ads->HitAndShowInterstitial("new_game", nullptr); });
    SignalHub::Bind<EndTurnSignal>([ads](const EndTurnSignal&) { ads->HitAndShowInterstitial("end_turn", nullptr); });
}

}  // namespace Solitaire
