/*
 * Links from two sources meet in one handler: the constructor binds the console signal, and
 * Execute subscribes to the deep-link service. The handler drops repeats, strips the configured
 * prefix, parses the rest and stores it for a later TryGet. It reads AppInfos, so
 * Locator<IDataSystem> has to be filled before a link arrives.
 */
#include "shell/boot/dynamic_link_job.h"

#include <algorithm>

#include "cardgame/signals.h"
#include "framework/locator.h"
#include "persistence/data_system.h"
#include "platform/core/strings.h"
#include "platform/services/deep_links.h"
#include "shell/boot/pending_dynamic_links.h"
#include "shell/config/config_records.h"

namespace Solitaire {

using GameCore::IDataSystem;
using GameCore::Locator;

InitFirebaseDynamicLinkJob::InitFirebaseDynamicLinkJob() {
    Locator<PendingDynamicLinks>::Set(std::make_shared<PendingDynamicLinks>());
    SignalHub::Bind<TestDynamicLinkSignal>(
        {this, [this](const TestDynamicLinkSignal& signal) { HandleDynamicLink(signal.dynamicLink); }});
}

void InitFirebaseDynamicLinkJob::Execute() {
    Platform::DeepLinks::Current().Subscribe({this, &InitFirebaseDynamicLinkJob::HandleDynamicLink});
}

void InitFirebaseDynamicLinkJob::HandleDynamicLink(const std::string& dynamicLink) {
    if (std::ranges::find(handledLinks, dynamicLink) != handledLinks.end()) return;
    // Noted before the work starts, so a link that throws below also counts as handled and is not
    // tried again.
    handledLinks.push_back(dynamicLink);

    Log::Guard([&] {
        const std::string& prefix = Locator<IDataSystem>::Instance()->Get<AppInfos>().dynamicLinkPrefix;
        // With the prefix "pre/", "pre/play?suits=2" becomes "play?suits=2".
        const std::string call = Strings::ReplaceAll(dynamicLink, prefix, "");
        Locator<PendingDynamicLinks>::Instance()->Add(DynamicLinkFunction::Parse(call));
        // Fired after Add, so that a listener can already find the link.
        SignalHub::Fire<DynamicLinkReceivedSignal>();
        Log::Info("Receive Dynamic Link: {}", dynamicLink);
    });
}

}  // namespace Solitaire
