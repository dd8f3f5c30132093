#pragma once

#include "Engine/Services/Vault.h"

#include <map>

namespace Engine {

class Console;
class Files;
class Keyring;

/// Keeps credentials in the keyring or, where that fails, sealed among the documents.
///
/// It never overwrites or deletes a value, since the one that it cannot read today may be a player's only way into an
/// account. Each new value of a key gets the next of the records "KEY.1.vault", "KEY.2.vault" and so on, which either
/// names a keyring entry of its own or holds the value, sealed under the file "KEY.N.key". The newest record that can
/// be read counts, so removing the last record brings back the value before it.
class DesktopVault : public Vault {
public:
    DesktopVault(Keyring& keyring, Files& files, Console& console)
        : keyring_(keyring), files_(files), console_(console) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;

private:
    struct Record;

    [[nodiscard]] int countRecords(const std::string& key) const;
    std::optional<std::string> readNewest(const std::string& key);
    std::optional<std::string> readRecord(const Record& record);
    bool writeToKeyring(const Record& record, const std::string& value);
    bool writeSealed(const Record& record, const std::string& value);

    Keyring& keyring_;
    Files& files_;
    Console& console_;
    /// The keyring is slow and may ask the user, so each key is looked up once in a run.
    std::map<std::string, std::optional<std::string>> known_;
};

} // namespace Engine
