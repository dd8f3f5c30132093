#include "Engine/Desktop/DiskFiles.h"

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString pathOf(const std::string& folder, const std::string& name) {
    return QString::fromStdString(folder + "/" + name);
}

/// A folder that is already there is the user's, and keeps its permissions.
bool ensureFolder(const QString& path) {
    const QFileInfo folder(path);
    return folder.isDir() || (QDir().mkpath(folder.path()) && QDir().mkdir(path, ownerOnly | QFile::ExeOwner));
}

/// Until its folder is on the disk, a power cut can undo a file's renaming, or put it after a later one.
void flushFolder(const std::string& path) {
    if (const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

DiskFiles::DiskFiles(std::string folder) : folder_(std::move(folder)) {}

DiskFiles::~DiskFiles() = default;

bool DiskFiles::hasDocument(const std::string& name) const {
    return QFile::exists(pathOf(folder_, name));
}

std::optional<std::string> DiskFiles::readDocument(const std::string& name) const {
    QFile file(pathOf(folder_, name));
    if (!file.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.readAll();
    return file.error() == QFile::NoError ? std::optional(content.toStdString()) : std::nullopt;
}

bool DiskFiles::writeDocument(const std::string& name, std::string_view content) {
    QSaveFile file(pathOf(folder_, name));
    if (!ensureFolder(QString::fromStdString(folder_)) || !file.open(QFile::WriteOnly))
        return false;
    file.setPermissions(ownerOnly);
    // A full disk shows only once the buffer is flushed, and commit() does not look at the outcome of its own flush.
    const qint64 written = file.write(content.data(), static_cast<qint64>(content.size()));
    if (written != std::ssize(content) || !file.flush() || !file.commit())
        return false;
    flushFolder(folder_);
    return true;
}

std::string DiskFiles::temporaryPath(const std::string& name) {
    if (!temporaryFolder_)
        temporaryFolder_ = std::make_unique<QTemporaryDir>();
    return temporaryFolder_->filePath(QString::fromStdString(name)).toStdString();
}

} // namespace Engine
