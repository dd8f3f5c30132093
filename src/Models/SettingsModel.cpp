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
    if (!storage_.services.system.retryStoring())
        reportFailure();
    if (!storage_.unsavedFile)
        return;
    if (storage_.services.files.writeDocument(fileName, *storage_.unsavedFile))
        storage_.unsavedFile.reset();
    else
        reportFailure();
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
    Engine::Vault& vault = storage_.services.vault;
    if (storage_.unsavedRestoreKey) {
        if (vault.write(restoreKey.name, *storage_.unsavedRestoreKey))
            storage_.unsavedRestoreKey.reset();
        else
            reportFailure();
    }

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
