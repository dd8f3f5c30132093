#include "Support/BareClient.h"

#include "Data/Definitions/NetworkEventTypesData.h"

namespace Support {

namespace Type = NetworkEventTypesData;

BareClient::BareClient(StandIn& server) : server_(server) {
    server.attach(device);
    logIn();
}

Thrift::PlayerLoadResultData BareClient::logIn(const std::string& restoreCode) {
    socket_ = device.network.connect({}, 0, {}).socket;
    // A new connection starts a new stream of bytes, so half a message left over from the old one
    // must not run into it. The inbox is kept.
    framer_ = {};
    ask(Type::Subscribe);
    Event request;
    request.__isset.playerLoadRequestData = true;
    request.playerLoadRequestData.__set_udid(device.system.reported.deviceId);
    request.playerLoadRequestData.__set_restore_code(restoreCode);
    return ask(Type::Player_Load, request).playerLoadResultData;
}

BareClient::Event BareClient::ask(std::string_view type, Event request) {
    request.__set_type(std::string(type));
    if (request.channel.empty())
        request.__set_channel(std::string(Constants::Players_Default_Channel));
    sendBytes(Protocol::Framer::frame(Protocol::writeEnvelope(request)));
    server_.frame(1ms);
    // Errors are looked for first, so a refusal wins over a reply of the asked type. With neither,
    // the caller gets an empty event.
    for (const std::string_view answer : {Type::Error, type})
        if (const std::vector<Event> replies = take(answer); !replies.empty())
            return replies.back();
    return {};
}

Thrift::GameJoinResultData BareClient::join(Constants::Game_Types type) {
    Event request;
    request.__isset.gameJoinRequestData = true;
    request.gameJoinRequestData.__set_game_type(static_cast<int>(type));
    const Event reply = ask(Type::Game_Join, request);
    // Looks the round up in the server, which throws if the join has put the player in none.
    subscribeRound();
    return reply.gameJoinResultData;
}

void BareClient::subscribeRound() {
    ask(Type::Subscribe, Server::message({}, server_.round(device).channel()));
}

BareClient::Event BareClient::lay(const Server::Word& word) {
    const Server::Round& round = server_.round(device);
    Event request;
    request.__isset.gameNewWordData = true;
    request.gameNewWordData.__set_game_id(round.id);
    request.gameNewWordData.__set_letters(Server::toWire(word, round.board).letters);
    return ask(Type::Game_New_Word, request);
}

std::vector<BareClient::Event> BareClient::take(std::string_view type) {
    std::string bytes;
    socket_->receive(bytes, std::string::npos);
    for (const std::string& text : framer_.feed(bytes))
        inbox_.push_back(Protocol::readEnvelope(text));
    std::vector<Event> taken;
    // The predicate copies each match out before it is erased. The rest stays in the inbox for a
    // later call.
    std::erase_if(inbox_, [&](const Event& event) {
        if (event.type == type)
            taken.push_back(event);
        return event.type == type;
    });
    return taken;
}

} // namespace Support
