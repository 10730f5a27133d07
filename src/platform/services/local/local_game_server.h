// The stand-in of the game server, for the `domain` "local://deals". It answers the two requests of the real one:
//
//     GET   local://deals/spider/winnableDeals?suit=4&num=15    winnable deals with their solutions, a JSON array
//     POST  local://deals/spider/recordMatches                  won games, a JSON array, noted in a journal
//
// The deals are those that ship in assets/deals/<suits>.json, already in the server's format. They are handed out in
// the order of the file, and how far that has got is kept in a file of its own, so that a player is sent every deal
// once before any comes again. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/net/in_process_server.h"
#include "platform/services/local/journal.h"

namespace Platform {

class LocalGameServer {
public:
    static constexpr char kScheme[] = "local";

    // A damaged file is logged and counts as empty. Nothing is written until a request comes.
    LocalGameServer(Files::Path file, Files::Path recordsJournal);

private:
    using Query = std::map<std::string, std::string, std::less<>>;

    WebResponse Answer(const WebRequest& request);
    WebResponse WinnableDeals(const Query& query);
    WebResponse RecordMatches(const std::string& body);
    const std::vector<std::string>& Deals(const std::string& suits);
    void SaveServed() const;

    const Files::Path _file;
    Journal _records;
    std::map<std::string, std::vector<std::string>> _deals;  // by number of suits, each deal as its text
    std::map<std::string, size_t> _served;                   // by number of suits: the deals sent so far
    InProcessServer _server;                                 // last, so that it answers only while the rest is there
};

}  // namespace Platform
