#include "server/TcpHost.h"

#include <QTcpSocket>

namespace Server {

constexpr Duration tick{100};
/// What may wait for a client that does not read, in bytes. The longest message is a list of all players, at about
/// 100 bytes each; a client that reads never lets much more than one pile up, and a few stalled ones cost little.
constexpr qint64 mostUnwritten = 4 << 20;

TcpHost::TcpHost(GameServer& server, AccountFile& file, std::uint16_t port) : server_(server), file_(file) {
    if (!listener_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ": " +
                                 listener_.errorString().toStdString());
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = listener_.nextPendingConnection())
            accept(socket);
    });
    clock_.callOnTimeout([this] {
        server_.advanceTo(now());
        flush();
    });
    clock_.start(tick);
}

Time TcpHost::now() {
    return floor<Duration>(std::chrono::system_clock::now());
}

void TcpHost::accept(QTcpSocket* socket) {
    const ConnectionId id = server_.connect();
    sockets_[id] = socket;
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QObject::connect(socket, &QTcpSocket::readyRead, [this, id, socket] {
        server_.advanceTo(now());
        if (!server_.receive(id, socket->readAll().toStdString()))
            socket->abort();
        flush();
    });
}

void TcpHost::flush() {
    // Before anything is sent, so that no client is told what a restart would forget.
    try {
        file_.save(server_.world().accounts);
    } catch (const std::runtime_error& error) {
        server_.world().print(error.what());
    }
    std::erase_if(sockets_, [this](const auto& entry) {
        const auto [id, socket] = entry;
        if (socket->state() == QAbstractSocket::ConnectedState) {
            // What is still waiting from earlier flushes counts, not the new answers: one answer alone may be longer
            // than the bound, and a client that reads takes it.
            const qint64 waiting = socket->bytesToWrite();
            if (waiting <= mostUnwritten) {
                socket->write(QByteArray::fromStdString(server_.takeOutput(id)));
                return false;
            }
            server_.world().print("A client has left " + std::to_string(waiting) + " bytes unread; it is let go.");
            socket->abort();
        }
        server_.disconnect(id);
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->deleteLater();
        return true;
    });
}

} // namespace Server
