// What the prompts say about whoever ships the game, from assets/publisher.json.
#pragma once

#include <string>
#include <vector>

#include "persistence/json_node.h"

namespace Solitaire {

struct Publisher {
    struct MailProgram {
        void MapFields(GameCore::JsonNode& json);

        std::string id;
        std::string title;
        std::string urlTemplate;
    };

    static const Publisher& Get();

    std::string PrivacyPolicyUrl() const;

    void MapFields(GameCore::JsonNode& json);

    std::string supportAddress;
    std::string privacyPolicy;  // an address, or the name of a page among the assets
    std::string consentText;
    std::vector<MailProgram> emailClients;
};

}  // namespace Solitaire
