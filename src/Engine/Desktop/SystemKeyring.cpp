/*
 * Makes QtKeychain's asynchronous jobs look like plain calls, by turning a nested event loop until
 * the job finishes or the patience runs out. Events other than user input are still handled
 * meanwhile, so other code may run before a read or write returns.
 */
#include "Engine/Desktop/SystemKeyring.h"

#include "Engine/Core/Time.h" // IWYU pragma: keep

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace Engine {
namespace {

/// Long enough to type the password of a locked keyring.
constexpr auto patience = 60s;

} // namespace

std::optional<std::string> SystemKeyring::read(const std::string& entry) {
    if (isOutOfReach_)
        return std::nullopt;
    auto* job = new QKeychain::ReadPasswordJob(service_, &jobs_);
    return succeeds(*job, entry) ? std::optional(job->textData().toStdString()) : std::nullopt;
}

bool SystemKeyring::write(const std::string& entry, const std::string& secret) {
    if (isOutOfReach_)
        return false;
    auto* job = new QKeychain::WritePasswordJob(service_, &jobs_);
    job->setTextData(QString::fromStdString(secret));
    return succeeds(*job, entry);
}

bool SystemKeyring::succeeds(QKeychain::Job& job, const std::string& entry) {
    QEventLoop waiting;
    // Stays an error if the timer ends the wait first, so silence counts as a refusal.
    QKeychain::Error outcome = QKeychain::OtherError;
    job.setAutoDelete(false);
    // With `waiting` as context the connection ends with this call, so a late answer cannot reach
    // the captured locals.
    QObject::connect(&job, &QKeychain::Job::finished, &waiting, [&] {
        outcome = job.error();
        waiting.quit();
    });
    QTimer::singleShot(patience, &waiting, &QEventLoop::quit);
    job.setKey(QString::fromStdString(entry));
    job.start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);

    // A missing entry is still an answer: the read fails, but the keyring stays in use.
    isOutOfReach_ = outcome != QKeychain::NoError && outcome != QKeychain::EntryNotFound;
    return outcome == QKeychain::NoError;
}

} // namespace Engine
