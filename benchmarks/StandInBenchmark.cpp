// The stand-in server as a program, over loopback: how fast it serves when it keeps many accounts.

#include "Data/Definitions/NetworkEventTypesData.h"
#include "Engine/Services/Files.h"
#include "Support/Program.h"
#include "Support/SocketClient.h"
#include "server/AccountFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace Benchmarks {
namespace {

constexpr int accountCount = 2000;

std::string deviceId(std::int64_t index) {
    return "device-" + std::to_string(index % accountCount);
}

/// Known players log in one after another, each on the answer to the one before.
void StandInLogins(benchmark::State& state) {
    const QTemporaryDir folder;
    {
        Server::Accounts accounts;
        for (int index = 0; index < accountCount; ++index)
            accounts.add({.udid = deviceId(index)}, static_cast<std::uint64_t>(index));
        Server::AccountFile(folder.path().toStdString()).save(accounts);
    }
    Tests::Program server(QString::fromStdString(Engine::Files::locateAsset("tiluka-server")),
                          {"--port", "0", "--data-dir", folder.path()});
    Support::SocketClient client(server.readLine().section(':', -1).toUShort());
    client.logIn(deviceId(0));

    std::int64_t logins = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        client.ask(NetworkEventTypesData::Player_Load, Support::SocketClient::loginRequest(deviceId(++logins)));
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["rate"] = static_cast<double>(logins) / spent.count();
}
BENCHMARK(StandInLogins)->Iterations(200)->UseRealTime();

} // namespace
} // namespace Benchmarks
