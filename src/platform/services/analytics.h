// The analytics service: what the player does, and a few facts about them. Any thread may call it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/services/outside_service.h"

namespace Platform {

using EventValue = std::variant<std::string, double, int64_t>;
using EventParameters = std::map<std::string, EventValue>;

class Analytics : public OutsideService<Analytics> {
public:
    // The service's own user property: "true" lets it use the events to choose ads.
    static constexpr std::string_view kAdPersonalizationProperty = "ad_personalization";

    virtual void LogEvent(std::string_view name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace Platform
