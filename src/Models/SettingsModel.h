#pragma once

#include "Engine/Services/Services.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Models {

/// The one file that the client keeps, "settings.txt", and beside it the account's restore code in protected storage.
/// Whoever needs a setting makes a model of their own, loads the whole file, changes keys and saves it at once.
class SettingsModel {
public:
    /// Where the settings live, and what must be remembered between one model and the next. There is one for the run.
    struct Storage {
        const Engine::Services& services;
        /// Called at the first of the settings, the device's own data or the restore code that cannot be kept.
        std::function<void()> onFirstFailure;
        /// A code that protected storage refused. It serves for this run, and every load and save offers it again.
        std::optional<std::string> unsavedRestoreKey;
        /// The text of a save that the folder refused. It stands for the file in this run, and every load and save
        /// writes it again, together with what the device could not store of itself.
        std::optional<std::string> unsavedFile;
        bool hasReportedFailure = false;
    };

    template <class Value>
    struct Key {
        const char* name;
    };
    struct Credential {
        const char* name;
    };

    static constexpr Key<std::string> subscriptionChannelName{"subscriptionChannelName"};
    static constexpr Key<std::int64_t> themeId{"themeId"};
    static constexpr Key<std::string> mobileNumber{"mobileNumber"};
    static constexpr Key<std::int64_t> didRate{"rateState.didRate"};
    static constexpr Key<std::int64_t> gameCount{"rateState.gameCount"};
    static constexpr Key<std::int64_t> lastPropose{"rateState.lastPropose"};
    static constexpr Credential restoreKey{"restoreKey"};

    /// Loads the file.
    explicit SettingsModel(Storage& storage);
    ~SettingsModel();

    void loadSettings();
    void save();
    /// Tries once more to write what the device has refused in this run, for the game's end. Whatever is still refused
    /// fails once more and is not told: there is no one left to tell.
    static void retryUnsaved(Storage& storage);

    /// A value of the wrong type reads as absent.
    template <class Value>
    [[nodiscard]] std::optional<Value> getProperty(Key<Value> key) const;
    /// An absent value removes the key.
    template <class Value>
    void setProperty(Key<Value> key, const std::optional<std::type_identity_t<Value>>& value);

    [[nodiscard]] std::optional<std::string> getProperty(Credential key) const;
    /// Stored at once. An empty code never replaces a stored one.
    void setProperty(Credential key, const std::string& value);

private:
    struct Data;

    void protectRestoreKey();
    void writeUnsaved();
    [[nodiscard]] std::string text() const;
    void reportFailure();

    Storage& storage_;
    std::unique_ptr<Data> data_;
};

} // namespace Models
