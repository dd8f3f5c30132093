#pragma once

#include "Engine/Core/Require.h"
#include "Support/RealGame.h"

#include <QProcessEnvironment>
#include <QTemporaryFile>

#include <atomic>

namespace Benchmarks {

/// Counts the tasks that a real program hands to Qt's thread pool, through a library preloaded into it.
class PoolStarts {
public:
    PoolStarts() {
        Engine::require(file_.open() && file_.resize(sizeof(long)), "The count of pool starts cannot be kept.");
        count_ = reinterpret_cast<std::atomic<long>*>(file_.map(0, sizeof(long)));
        Engine::require(count_ != nullptr, "The count of pool starts cannot be read.");
    }

    /// What the program needs in its environment to be counted.
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment environment;
        environment.insert("LD_PRELOAD", Tests::RealGame::programPath("libtiluka-pool-starts.so"));
        environment.insert("TILUKA_POOL_STARTS", file_.fileName());
        return environment;
    }

    /// So far, in all the programs that were started with the environment.
    [[nodiscard]] long count() const { return count_->load(std::memory_order_relaxed); }

private:
    QTemporaryFile file_;
    std::atomic<long>* count_ = nullptr;
};

} // namespace Benchmarks
