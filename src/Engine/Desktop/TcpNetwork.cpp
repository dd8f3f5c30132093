/*
 * Offers a QTcpSocket through the polled Socket interface. Connecting blocks up to the timeout,
 * after which receive and send return without waiting, and waitUntilWritable is the one call that
 * waits for room. Both directions are bounded by the same buffer limit, so a sender must expect
 * that only part of its bytes is taken.
 */
#include "Engine/Desktop/TcpNetwork.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>

namespace Engine {
namespace {

/// Qt's own buffers grow without end unless they are told not to.
constexpr qint64 bufferLimit = 256 << 10;

class TcpSocket : public Socket {
public:
    explicit TcpSocket(const std::function<void()>& onActivity) {
        // An empty std::function throws when it is called, so it is not connected at all.
        if (!onActivity)
            return;
        QObject::connect(&socket_, &QTcpSocket::readyRead, onActivity);
        QObject::connect(&socket_, &QTcpSocket::bytesWritten, onActivity);
        QObject::connect(&socket_, &QTcpSocket::disconnected, onActivity);
    }

    bool connect(const std::string& host, std::uint16_t port, Duration timeout) {
        socket_.setProxy(QNetworkProxy::NoProxy);
        // Once this is full Qt stops reading, and TCP's flow control holds the peer back.
        socket_.setReadBufferSize(bufferLimit);
        socket_.connectToHost(QString::fromStdString(host), port);
        if (!socket_.waitForConnected(static_cast<int>(timeout / 1ms)))
            return false;
        socket_.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        return true;
    }

    [[nodiscard]] std::string error() const { return socket_.errorString().toStdString(); }

    Status receive(std::string& buffer, std::size_t limit) override {
        // This also moves on what an earlier send had to leave in the queue.
        if (socket_.bytesAvailable() == 0)
            socket_.waitForReadyRead(0);
        // Bytes already received are handed over before a close is reported, so the last data of a
        // peer that hung up is not lost.
        if (socket_.bytesAvailable() == 0)
            return isConnected() ? Status::Open : Status::Closed;
        buffer += socket_.read(static_cast<qint64>(std::min<std::size_t>(limit, bufferLimit))).toStdString();
        return Status::Open;
    }

    Sent send(std::string_view bytes) override {
        if (!isConnected())
            return {Status::Closed};
        const QByteArrayView view(bytes);
        // With 200 KiB queued, 56 KiB more are accepted. With a full queue it is 0 and the status
        // is still Open, which is when waitUntilWritable is of use.
        const qint64 accepted = socket_.write(view.data(), std::min<qint64>(view.size(), room()));
        socket_.flush();
        // The flush may be what discovers a broken connection, so the state is looked at again.
        if (!isConnected())
            return {Status::Closed};
        return accepted < 0 ? Sent{Status::Failed} : Sent{Status::Open, static_cast<std::size_t>(accepted)};
    }

    bool waitUntilWritable(Duration timeout) override {
        // One deadline spans all rounds, so partial progress does not extend the wait.
        const QDeadlineTimer deadline(timeout);
        while (isConnected() && room() == 0) {
            if (!socket_.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
                return false;
        }
        return isConnected();
    }

private:
    [[nodiscard]] bool isConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    [[nodiscard]] qint64 room() const { return bufferLimit - socket_.bytesToWrite(); }

    QTcpSocket socket_;
};

} // namespace

Network::Connection TcpNetwork::connect(const std::string& host, std::uint16_t port, Duration timeout) {
    auto socket = std::make_unique<TcpSocket>(onActivity_);
    if (!socket->connect(host, port, timeout))
        return {.error = socket->error()};
    return {.socket = std::move(socket)};
}

} // namespace Engine
