// The stand-in server with one thing wrong on purpose: an honest session in which one kind of answer is swapped for
// a hostile one. scripts/hostile plays the real game against it and watches what the game makes of it.

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Services/Files.h"
#include "Libs/Trie.h"
#include "Protocol/Envelope.h"
#include "Protocol/Framer.h"
#include "server/GameServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <csignal>
#include <iostream>

namespace {

namespace Type = NetworkEventTypesData;

using Clock = std::chrono::system_clock;

/// The player whom the game logs in as: it finds the device id in its data folder.
constexpr const char* deviceId = "5f0c8a52-7d1e-4b6a-9c3f-2e8d4a1b7c90";
/// Written in place of the player's id, and then replaced in the text by a number that no i64 holds.
constexpr std::int64_t idMarker = 4'242'424'242'424'242'424;
constexpr const char* tooLargeId = "99999999999999999999";

struct Case {
    std::string name;
    std::string what;
};

const std::vector<Case> cases = {
    {"notifications", "60,000 notifications in one write, a few seconds after the login"},
    {"friends", "a friends list of 100,000 players"},
    {"ranking", "an overall ranking of 100,000 rows in all, with the player's own row 1,004th among those nearby"},
    {"result", "a result of 52 players for a round of two seats"},
    {"huge-id", std::string("the login reply with the player id ") + tooLargeId},
    {"trailing-text", "the login reply with other text after the envelope, before the delimiter"},
};

/// With only the fields that the game reads of a row of the list, so that the reply stays under the game's limit for
/// one message.
Thrift::PlayerModel player(int number, std::string_view list) {
    Thrift::PlayerModel model;
    model.__set_id(100'000 + number);
    model.__set_name("P" + std::to_string(number));
    if (list == Type::Friendship_Get_List) {
        model.__set_status(1 + number % 2);
        model.__set_is_friend(true);
    } else {
        model.__set_rank(number);
        model.__set_score(1'000'000 - number);
    }
    return model;
}

std::vector<Thrift::PlayerModel> players(int count, std::string_view list) {
    std::vector<Thrift::PlayerModel> rows;
    rows.reserve(count);
    for (int number = 1; number <= count; ++number)
        rows.push_back(player(number, list));
    return rows;
}

/// What the game is sent in place of one message of the honest session: the texts, without delimiters.
class Hostility {
public:
    Hostility(std::string name, Server::PlayerId playerId) : name_(std::move(name)), playerId_(playerId) {}

    std::string alter(Thrift::NetworkEvent event) {
        if (event.type == Type::Player_Load && event.playerLoadResultData.player.__isset.id) {
            loggedInAt_ = Clock::now();
            if (name_ == "huge-id") {
                event.playerLoadResultData.player.__set_id(idMarker);
                std::string text = Protocol::writeEnvelope(event);
                const std::string marker = std::to_string(idMarker);
                text.replace(text.find(marker), marker.size(), tooLargeId);
                return text;
            }
            if (name_ == "trailing-text")
                return Protocol::writeEnvelope(event) + "and then some more text";
        }
        if (name_ == "friends" && event.type == Type::Friendship_Get_List)
            event.friendshipGetListData.__set_players(players(100'000, event.type));
        if (name_ == "ranking" && event.type == Type::Ranking_Local) {
            // The game takes no more than 100,000 list elements in one message.
            const auto top = static_cast<int>(event.rankingData.top_players.size());
            std::vector<Thrift::PlayerModel> near = players(100'000 - top, event.type);
            near[1003].__set_id(playerId_);
            event.rankingData.__set_near_players(std::move(near));
        }
        if (name_ == "result" && event.type == Type::Game_Result) {
            std::vector<Thrift::PlayerModel> seated = event.gameResultData.game.players;
            for (int number = 1; seated.size() < 52; ++number)
                seated.push_back(player(number, event.type));
            event.gameResultData.game.__set_players(std::move(seated));
        }
        return Protocol::writeEnvelope(event);
    }

    /// Messages that come unasked, once the time for them has come.
    std::vector<std::string> unasked() {
        if (name_ != "notifications" || hasBurst_ || !loggedInAt_ ||
            Clock::now() - *loggedInAt_ < std::chrono::seconds(5))
            return {};
        hasBurst_ = true;
        Thrift::NetworkEvent event;
        event.__set_type(std::string(Type::Notification));
        event.__set_channel("P" + std::to_string(playerId_));
        event.notificationData.__set_type(7);
        event.notificationData.__set_content("پیامی از سرور");
        event.__isset.notificationData = true;
        return std::vector<std::string>(60'000, Protocol::writeEnvelope(event));
    }

private:
    std::string name_;
    Server::PlayerId playerId_;
    std::optional<Clock::time_point> loggedInAt_;
    bool hasBurst_ = false;
};

Server::Time now() {
    return floor<Server::Duration>(Clock::now());
}

void say(const std::string& line) {
    std::cout << line << '\n' << std::flush;
}

int serve(const std::string& caseName) {
    QFile file(QString::fromStdString(Engine::Files::locateAsset(Libs::dictionaryAsset)));
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("Cannot read " + file.fileName().toStdString());
    const Libs::Trie dictionary = Libs::Trie::createTrie(file.readAll().toStdString());

    // A round of two seats that ends by the clock, so that a result comes without a word being played.
    Server::GameServer server({.seed = 7, .seats = 2, .roundLength = std::chrono::seconds(20)}, dictionary, now());
    Server::Account account{.name = "نیما", .udid = deviceId};
    account.finishTutorial();
    const Server::PlayerId playerId = server.world().addPlayer(account).id;
    server.onRequest = [](const Thrift::NetworkEvent& request) {
        if (request.type == Type::Subscribe || request.type == Type::Unsubscribe)
            say("The game sent " + request.type + " " + request.channel);
    };

    Hostility hostility(caseName, playerId);
    QTcpServer listener;
    if (!listener.listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("Cannot listen: " + listener.errorString().toStdString());
    std::map<Server::ConnectionId, std::pair<QTcpSocket*, Protocol::Framer>> connections;
    QObject::connect(&listener, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = listener.nextPendingConnection()) {
            const Server::ConnectionId id = server.connect();
            connections[id] = {socket, {}};
            QObject::connect(socket, &QTcpSocket::readyRead, [&server, id, socket] {
                server.advanceTo(now());
                if (!server.receive(id, socket->readAll().toStdString()))
                    socket->abort();
            });
        }
    });
    QTimer clock;
    clock.callOnTimeout([&] {
        server.advanceTo(now());
        for (auto& [id, connection] : connections) {
            auto& [socket, framer] = connection;
            if (socket->state() != QAbstractSocket::ConnectedState)
                continue;
            std::string output;
            for (const std::string& text : framer.feed(server.takeOutput(id))) {
                const std::string altered = hostility.alter(Protocol::readEnvelope(text));
                if (altered.size() > Protocol::Framer::maximumMessageSize / 8)
                    say("Sent a message of " + std::to_string(altered.size()) + " bytes");
                output += Protocol::Framer::frame(altered);
            }
            for (const std::string& text : hostility.unasked())
                output += Protocol::Framer::frame(text);
            // One write, so that the game may read it all at once.
            socket->write(output.data(), static_cast<qint64>(output.size()));
        }
    });
    clock.start(100);
    say("Serving " + caseName + ". Listening on 127.0.0.1:" + std::to_string(listener.serverPort()));
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    std::signal(SIGPIPE, SIG_IGN);
    const QStringList arguments = QCoreApplication::arguments();
    const auto known = std::ranges::find(cases, arguments.value(1).toStdString(), &Case::name);
    if (arguments.size() != 2 || known == cases.end()) {
        std::cerr << "Usage: tiluka-hostile-server CASE, where CASE is one of:\n";
        for (const Case& each : cases)
            std::cerr << "  " << each.name << ": " << each.what << '\n';
        return 2;
    }
    try {
        return serve(known->name);
    } catch (const std::exception& error) {
        std::cerr << "tiluka-hostile-server: " << error.what() << '\n';
        return 1;
    }
}
