/*
 * Keeps the accounts in one JSON file between runs, under a lock that is taken at construction and
 * held for the object's life. The macros map the structs to JSON field by field; isUnsaved is not
 * among the fields, so loaded accounts start unmarked. A missing file loads as no accounts at all.
 */
#include "server/AccountFile.h"

#include <QDir>
#include <QLockFile>
#include <QSaveFile>
#include <nlohmann/json.hpp>

namespace Server {

// A field missing from an Account keeps its initial value, while one missing here or in Accounts
// makes load throw.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(TaskProgress, value, isClaimed)
// NOLINTNEXTLINE(misc-const-correctness): the variable is the library's.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, id, name, udid, restoreCode, inviteCode, invitedBy, isScripted,
                                                gold, xp, mood, tutorialIndex, tutorialId, mobileNumber, pendingNumber,
                                                pendingCode, friends, tasks, totalGames, totalScore, weekScore,
                                                timesFound)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Accounts, byId, day)

AccountFile::AccountFile(const std::string& folder)
    : path_(folder + "/accounts.json"), lock_(std::make_unique<QLockFile>(QString::fromStdString(path_ + ".lock"))) {
    // The lock is held for a whole run, and by default Qt may take one older than 30 seconds for
    // stale.
    lock_->setStaleLockTime(0);
    if (QDir().mkpath(QString::fromStdString(folder)) && lock_->tryLock())
        return;
    throw std::runtime_error(lock_->error() == QLockFile::LockFailedError ? "Another stand-in server is using " + folder
                                                                          : "Cannot write to " + folder);
}

// Defined here because unique_ptr needs the complete QLockFile to delete it.
AccountFile::~AccountFile() = default;

Accounts AccountFile::load() const {
    QFile file(QString::fromStdString(path_));
    if (!file.exists())
        return {};
    if (!file.open(QFile::ReadOnly))
        throw std::runtime_error("Cannot read " + path_);
    try {
        return nlohmann::json::parse(file.readAll().toStdString()).get<Accounts>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("The accounts are damaged; mend or remove " + path_);
    }
}

void AccountFile::save(Accounts& accounts) {
    if (!accounts.isUnsaved)
        return;
    // Clients may send texts that are not UTF-8.
    const std::string text = nlohmann::json(accounts).dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    QSaveFile file(QString::fromStdString(path_));
    if (!file.open(QFile::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(text.c_str()) < 0 || !file.commit())
        throw std::runtime_error("Cannot write " + path_);
    // Cleared only after the commit, so that a failed save can be tried again.
    accounts.isUnsaved = false;
}

} // namespace Server
