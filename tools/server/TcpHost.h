#pragma once

#include "server/AccountFile.h"
#include "server/GameServer.h"

#include <QTcpServer>
#include <QTimer>

namespace Server {

/// Puts the stand-in on a loopback port and on the wall clock, and keeps its accounts saved.
class TcpHost {
public:
    /// Port 0 takes any free one. Throws std::runtime_error if it cannot listen.
    TcpHost(GameServer& server, AccountFile& file, std::uint16_t port);

    static Time now();
    [[nodiscard]] std::uint16_t port() const { return listener_.serverPort(); }

private:
    void accept(QTcpSocket* socket);
    void flush();

    GameServer& server_;
    AccountFile& file_;
    std::map<ConnectionId, QTcpSocket*> sockets_; ///< The listener owns them.
    QTcpServer listener_;
    QTimer clock_;
};

} // namespace Server
