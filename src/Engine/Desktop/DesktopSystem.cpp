#include "Engine/Desktop/DesktopSystem.h"

#include "Engine/Services/Files.h"

#include <QSysInfo>
#include <QUuid>

namespace Engine {
namespace {

/// The first level at which Android asks for permissions while an application runs, so that this path is taken too.
constexpr int reportedApiLevel = 23;

std::string lastingDeviceId(Files& files) {
    const std::string document = "device-id";
    const auto stored = files.readDocument(document);
    QUuid id = QUuid::fromString(QString::fromStdString(stored.value_or("")).trimmed());
    const bool isNew = id.isNull();
    if (isNew)
        id = QUuid::createUuid();
    std::string text = id.toString(QUuid::WithoutBraces).toStdString();
    // A file that cannot be read today may well be read tomorrow: it is left alone.
    if (isNew && (stored || !files.hasDocument(document)))
        files.writeDocument(document, text + "\n");
    return text;
}

} // namespace

DesktopSystem::DesktopSystem(Files& files, Platform platform, std::string appVersion)
    : info_{.platform = platform,
            .deviceId = lastingDeviceId(files),
            .model = QSysInfo::currentCpuArchitecture().toStdString(),
            .name = QSysInfo::productType().toStdString(),
            .platformVersion = QSysInfo::productVersion().toStdString(),
            .appVersion = std::move(appVersion),
            .androidApiLevel = platform == Platform::Android ? reportedApiLevel : 0} {}

} // namespace Engine
