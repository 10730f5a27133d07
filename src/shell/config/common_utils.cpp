/*
 * Small helpers without shared state, apart from the serializer settings, which are built on the
 * first call and then reused. Text that fails a check is logged, not thrown.
 */
#include "shell/config/common_utils.h"

#include <array>
#include <utility>

#include "cardgame/pipeline/solitaire_serialization_binder.h"
#include "platform/core/front_end.h"
#include "platform/core/log.h"
#include "platform/core/strings.h"

namespace Solitaire::CommonUtils {
namespace {

// What each of the first five parts is worth.
constexpr std::array kVersionValues = {10000, 1000, 100, 10, 1};

}  // namespace

int VersionNumber(std::string_view version) {
    const std::vector<std::string_view> parts = Strings::Split(version, '.');
    int64_t number = 0;
    // Parts after the fifth are not even parsed: "1.2.3.4.5.x" gives 12345.
    for (size_t i = 0; i < parts.size() && i < kVersionValues.size(); ++i) {
        const int64_t part = Strings::ParseInt(parts[i]).value_or(-1);
        number += part * kVersionValues[i];
        // Summed in 64 bits and checked after each part: "300000" would make 3000000000, too large
        // for an int, so the result is 0.
        if (part < 0 || !std::in_range<int>(number)) {
            Log::Warning("\"{}\" is not a version", version);
            return 0;
        }
    }
    return static_cast<int>(number);
}

std::string TimeToString(int time) {
    // 3725 seconds make 1 hour, 2 minutes and 5 seconds, shown as "01:02:05".
    const int hours = time / 3600;
    const int minutes = time / 60 % 60;
    const int seconds = time % 60;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void OpenPage(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "market://", "itms-apps://"}) {
        // The comparison is case-sensitive, so a scheme in capitals is refused.
        if (url.starts_with(scheme)) return Platform::FrontEnd::Current().OpenUrl(url);
    }
    Log::Warning("\"{}\" is not the address of a page", url);
}

const GameCore::JsonSettings& serializerSettings(const GameCore::TypeModule& gameTypes) {
    static const GameCore::JsonSettings kSettings = GameFileSettings(gameTypes);
    return kSettings;
}

}  // namespace Solitaire::CommonUtils
