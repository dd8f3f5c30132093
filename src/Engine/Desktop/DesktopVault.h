#pragma once

#include "Engine/Services/Vault.h"

#include <map>
#include <vector>

namespace Engine {

class Console;
class Files;
class Keyring;

/// Keeps credentials in the keyring or, where that fails, sealed among the documents.
///
/// It never overwrites or deletes a value, since the one that it cannot read today may be a player's only way into an
/// account. Each new value of a key gets the next of the records "KEY.1.vault", "KEY.2.vault" and so on, which either
/// names a keyring entry of its own or holds the value, sealed under the file "KEY.N.key".
///
/// The newest record that can be read counts, but a value never takes the place of one that was out of reach when it
/// was written: it ranks behind that one, and stands in only for as long as that stays unreadable. So the account that
/// a server hands out while the keyring is locked does not bury the player's own.
class DesktopVault : public Vault {
public:
    DesktopVault(Keyring& keyring, Files& files, Console& console)
        : keyring_(keyring), files_(files), console_(console) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;

private:
    struct Record;

    /// What a key was found to hold.
    struct Finding {
        std::optional<std::string> value;
        int lastUnreadable = 0; ///< Of the records that rank before the value; 0 if there is none.
        std::string records;    ///< What the value was read from, so that a change to the documents shows.
    };

    Finding& find(const std::string& key);
    [[nodiscard]] std::vector<Record> rankedRecords(const std::string& key) const;
    [[nodiscard]] std::string contentOf(const std::vector<Record>& records) const;
    std::optional<std::string> valueOf(const Record& record);
    bool writeToKeyring(const Record& record, const std::string& value);
    bool writeSealed(const Record& record, const std::string& value);

    Keyring& keyring_;
    Files& files_;
    Console& console_;
    /// The keyring is slow and may ask the user, so each key is looked up again only once its documents have changed.
    std::map<std::string, Finding> known_;
};

} // namespace Engine
