#pragma once

#include "Engine/Desktop/Keyring.h"

#include <QObject>
#include <QString>

namespace QKeychain {
class Job;
}

namespace Engine {

/// The keyring of the user's session. While it waits for an answer the window is painted, but takes no input.
class SystemKeyring : public Keyring {
public:
    explicit SystemKeyring(const std::string& service) : service_(QString::fromStdString(service)) {}

    [[nodiscard]] std::optional<std::string> read(const std::string& entry) override;
    bool write(const std::string& entry, const std::string& secret) override;

private:
    bool succeeds(QKeychain::Job& job, const std::string& entry);

    QString service_;
    QObject jobs_;              ///< Keeps the few jobs of a run, since one that was given up on may yet be answered.
    bool isOutOfReach_ = false; ///< After a refusal or a silence it is not asked again in this run.
};

} // namespace Engine
