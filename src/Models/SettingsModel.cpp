#include "Models/SettingsModel.h"

#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/System.h"
#include "Engine/Services/Vault.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

namespace Models {
namespace {

constexpr const char* fileName = "settings.txt";
constexpr SettingsModel::Key<std::string> plainRestoreKey{SettingsModel::restoreKey.name};
/// Up to here a double holds every whole number, and sums of two stay far from overflowing.
constexpr double largestNumber = 9e15;

/// Writes a code that protected storage refused. False while it is still refused.
bool writeUnsavedRestoreKey(SettingsModel::Storage& storage) {
    if (storage.unsavedRestoreKey &&
        storage.services.vault.write(SettingsModel::restoreKey.name, *storage.unsavedRestoreKey))
        storage.unsavedRestoreKey.reset();
    return !storage.unsavedRestoreKey;
}

/// Writes a text of the file that the folder refused, and what the device could not store of itself. False while
/// either is still refused.
bool writeUnsavedFile(SettingsModel::Storage& storage) {
    const bool isDeviceKept = storage.services.system.retryStoring();
    if (storage.unsavedFile && storage.services.files.writeDocument(fileName, *storage.unsavedFile))
        storage.unsavedFile.reset();
    return isDeviceKept && !storage.unsavedFile;
}

} // namespace

struct SettingsModel::Data {
    nlohmann::json values = nlohmann::json::object();
    /// A file that is there but cannot be read may hold anything, a restore code even, so it is left alone.
    bool isFileUnreadable = false;
};

SettingsModel::SettingsModel(Storage& storage) : storage_(storage) {
    loadSettings();
}

SettingsModel::~SettingsModel() = default;

void SettingsModel::loadSettings() {
    Engine::Files& files = storage_.services.files;
    data_ = std::make_unique<Data>();
    if (const auto text = storage_.unsavedFile ? storage_.unsavedFile : files.readDocument(fileName)) {
        if (auto parsed = nlohmann::json::parse(*text, nullptr, false); parsed.is_object())
            data_->values = std::move(parsed);
    } else if (files.hasDocument(fileName)) {
        data_->isFileUnreadable = true;
    } else if (!files.writeDocument(fileName, "")) {
        reportFailure();
    }
    protectRestoreKey();
    // The code that the waiting text held may have gone to protected storage just now, and must not be written back.
    if (storage_.unsavedFile)
        storage_.unsavedFile = text();
    writeUnsaved();
}

void SettingsModel::save() {
    protectRestoreKey();
    if (data_->isFileUnreadable)
        reportFailure();
    else
        storage_.unsavedFile = text();
    writeUnsaved();
}

std::string SettingsModel::text() const {
    return data_->values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A folder that was full or read-only may take them by now.
void SettingsModel::writeUnsaved() {
    if (!writeUnsavedFile(storage_))
        reportFailure();
}

/// The code comes first: it is the player's one way back into the account.
void SettingsModel::retryUnsaved(Storage& storage) {
    writeUnsavedRestoreKey(storage);
    writeUnsavedFile(storage);
}

template <class Value>
std::optional<Value> SettingsModel::getProperty(Key<Value> key) const {
    const auto found = data_->values.find(key.name);
    if (found == data_->values.end())
        return std::nullopt;
    if constexpr (std::is_same_v<Value, std::string>) {
        if (found->is_string())
            return found->template get<std::string>();
    } else if (found->is_number() && std::abs(found->template get<double>()) < largestNumber) {
        return static_cast<Value>(found->template get<double>());
    }
    return std::nullopt;
}

template <class Value>
void SettingsModel::setProperty(Key<Value> key, const std::optional<std::type_identity_t<Value>>& value) {
    if (value)
        data_->values[key.name] = *value;
    else
        data_->values.erase(key.name);
}

template std::optional<std::string> SettingsModel::getProperty(Key<std::string>) const;
template std::optional<std::int64_t> SettingsModel::getProperty(Key<std::int64_t>) const;
template void SettingsModel::setProperty(Key<std::string>, const std::optional<std::string>&);
template void SettingsModel::setProperty(Key<std::int64_t>, const std::optional<std::int64_t>&);

std::optional<std::string> SettingsModel::getProperty(Credential key) const {
    if (storage_.unsavedRestoreKey)
        return storage_.unsavedRestoreKey;
    const auto stored = storage_.services.vault.read(key.name);
    return stored ? stored : getProperty(plainRestoreKey);
}

void SettingsModel::setProperty(Credential key, const std::string& value) {
    if (value.empty() || value == getProperty(key))
        return;
    storage_.unsavedRestoreKey = value;
    protectRestoreKey();
}

/// A code in the file, which earlier versions wrote there, is dropped only once protected storage holds one.
void SettingsModel::protectRestoreKey() {
    if (!writeUnsavedRestoreKey(storage_))
        reportFailure();

    Engine::Vault& vault = storage_.services.vault;
    const auto plain = getProperty(plainRestoreKey);
    if (plain && (plain->empty() || vault.read(restoreKey.name) || vault.write(restoreKey.name, *plain)))
        setProperty(plainRestoreKey, std::nullopt);
}

void SettingsModel::reportFailure() {
    if (std::exchange(storage_.hasReportedFailure, true))
        return;
    storage_.services.console.writeLine(
        "The game's data cannot be written on this device. The game goes on without it.");
    if (storage_.onFirstFailure)
        storage_.onFirstFailure();
}

} // namespace Models
