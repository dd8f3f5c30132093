#include "Engine/Desktop/DesktopSystem.h"

#include "Engine/Services/Files.h"

#include <QSysInfo>
#include <QUuid>

#include <tuple>

namespace Engine {
namespace {

/// The first level at which Android asks for permissions while an application runs, so that this path is taken too.
constexpr int reportedApiLevel = 23;

constexpr const char* idDocument = "device-id";

/// The stored id, or a new one, which is then not stored yet.
std::pair<std::string, bool> lastingDeviceId(const Files& files) {
    const auto stored = files.readDocument(idDocument);
    QUuid id = QUuid::fromString(QString::fromStdString(stored.value_or("")).trimmed());
    const bool isNew = id.isNull();
    if (isNew)
        id = QUuid::createUuid();
    // A file that cannot be read today may well be read tomorrow: it is left alone.
    return {id.toString(QUuid::WithoutBraces).toStdString(), isNew && (stored || !files.hasDocument(idDocument))};
}

} // namespace

DesktopSystem::DesktopSystem(Files& files, Platform platform, std::string appVersion)
    : files_(files), info_{.platform = platform,
                           .model = QSysInfo::currentCpuArchitecture().toStdString(),
                           .name = QSysInfo::productType().toStdString(),
                           .platformVersion = QSysInfo::productVersion().toStdString(),
                           .appVersion = std::move(appVersion),
                           .androidApiLevel = platform == Platform::Android ? reportedApiLevel : 0} {
    std::tie(info_.deviceId, isIdUnsaved_) = lastingDeviceId(files);
    retryStoring();
}

bool DesktopSystem::retryStoring() {
    if (isIdUnsaved_ && files_.writeDocument(idDocument, info_.deviceId + "\n"))
        isIdUnsaved_ = false;
    return !isIdUnsaved_;
}

} // namespace Engine
