#pragma once

#include "server/Accounts.h"

#include <memory>

class QLockFile;

namespace Server {

/// The owner-only JSON file in which the accounts outlast a run. One server at a time may use a folder.
/// Whatever fails throws std::runtime_error; a file that cannot be read is left as it is.
class AccountFile {
public:
    explicit AccountFile(const std::string& folder);
    ~AccountFile();

    [[nodiscard]] Accounts load() const;

    /// Replaces the file atomically if the accounts are marked unsaved, and clears the mark.
    void save(Accounts& accounts);

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace Server
