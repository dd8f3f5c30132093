#pragma once

#include "Engine/Services/Analytics.h"
#include "Engine/Services/Audio.h"
#include "Engine/Services/Clock.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Dialogs.h"
#include "Engine/Services/Files.h"
#include "Engine/Services/Keyboard.h"
#include "Engine/Services/LocalNotifications.h"
#include "Engine/Services/Network.h"
#include "Engine/Services/Push.h"
#include "Engine/Services/System.h"
#include "Engine/Services/Vault.h"

#include <limits>
#include <map>
#include <memory>
#include <vector>

// The services as a test sees them: each keeps in the open what it was asked, and can be told how to answer.
namespace Engine {

/// Keeps the events that were logged.
struct FakeAnalytics : Analytics {
    struct Event {
        std::string name;
        Parameters parameters;
    };
    std::optional<std::string> key;
    std::vector<Event> events;

    [[nodiscard]] int count(std::string_view name) const;
    void init(const std::string& apiKey) override { key = apiKey; }
    void logEvent(const std::string& name, const Parameters& parameters) override;
};

/// Loads nothing, but like the real one only succeeds for files that exist.
struct FakeAudio : Audio {
    struct Played {
        std::string path;
        Playback playback;
    };
    std::vector<std::string> loaded;
    std::vector<std::string> missing;
    std::vector<Played> played;

    /// How often a file whose path holds this name was played.
    [[nodiscard]] int count(std::string_view name) const;
    std::optional<Sound> loadSound(const std::string& assetPath) override;
    std::optional<Sound> loadStream(const std::string& assetPath) override { return loadSound(assetPath); }
    std::optional<Channel> play(Sound sound, Playback playback) override;
    [[nodiscard]] bool isPlaying(Channel channel) const override;
};

/// Tells the time that it is given.
struct FakeClock : Clock {
    Duration sinceEpoch = 1'800'000'000s;
    std::chrono::seconds offset{};

    [[nodiscard]] std::chrono::seconds now() const override;
    [[nodiscard]] std::chrono::seconds utcOffset() const override { return offset; }
};

/// Keeps the lines that were written.
struct FakeConsole : Console {
    std::vector<std::string> lines;

    void writeLine(std::string_view line) override { lines.emplace_back(line); }
};

/// Keeps what was shared, opened and asked for, and answers as it is told.
struct FakeDialogs : Dialogs {
    bool isSharingAvailable = true;
    PermissionAnswer permissionAnswer;
    std::vector<Share> shares;
    std::vector<std::string> openedURLs;
    std::vector<PermissionRequest> permissionRequests;

    [[nodiscard]] bool canShare() const override { return isSharingAvailable; }
    void share(const Share& share) override { shares.push_back(share); }
    void openURL(const std::string& url) override { openedURLs.push_back(url); }
    void requestPermission(const PermissionRequest& request,
                           std::function<void(const PermissionAnswer&)> onAnswer) override;
};

/// Decides which writes of a store succeed.
struct WriteFaults {
    int writes = 0;                                     ///< Attempted so far.
    int firstFailing = std::numeric_limits<int>::max(); ///< Counted from 1.
    int lastFailing = std::numeric_limits<int>::max();

    bool nextSucceeds() {
        ++writes;
        return writes < firstFailing || writes > lastFailing;
    }
};

/// Documents in memory, the real asset tree, and a temporary folder that goes with it.
struct FakeFiles : Files {
    std::map<std::string, std::string> documents;
    bool isReadable = true;
    WriteFaults faults;

    FakeFiles() = default;
    FakeFiles(const FakeFiles&) = delete;
    FakeFiles& operator=(const FakeFiles&) = delete;
    ~FakeFiles() override;

    [[nodiscard]] bool hasDocument(const std::string& name) const override { return documents.contains(name); }
    [[nodiscard]] std::optional<std::string> readDocument(const std::string& name) const override;
    bool writeDocument(const std::string& name, std::string_view content) override;
    [[nodiscard]] std::string temporaryPath(const std::string& name) override;

private:
    std::string temporaryFolder_;
};

/// Keeps the open editor for the test to type into.
struct FakeKeyboard : Keyboard {
    std::optional<Editor> editor;
    std::vector<Box> covered;

    void open(Editor next) override;
    void dismiss() override;
    void cover(std::vector<Box> areas) override { covered = std::move(areas); }
};

/// Keeps what is scheduled, and delivers nothing.
struct FakeLocalNotifications : LocalNotifications {
    struct Scheduled {
        std::chrono::seconds delay;
        std::string alertText;
    };
    std::vector<Scheduled> scheduled;

    void schedule(std::chrono::seconds delay, const std::string& alertText) override;
    void cancelAll() override { scheduled.clear(); }
};

/// Both ends of a connection in memory.
struct FakeConnection {
    std::string toServer;
    std::string toClient;
    std::size_t sendCapacity = std::string::npos; ///< How much `toServer` holds before sends are cut short.
    bool isClosedByServer = false;
    bool isClosedByClient = false;
    bool failsSends = false;
};

/// Makes connections in memory, while it is reachable.
struct FakeNetwork : Network {
    bool isReachable = true;
    int attempts = 0;
    std::string lastAddress; ///< As "host:port".
    std::vector<std::shared_ptr<FakeConnection>> connections;

    Connection connect(const std::string& host, std::uint16_t port, Duration timeout) override;
};

/// Keeps the callbacks for the test to call.
struct FakePush : Push {
    std::string applicationKey;
    std::string projectNumber;
    Tags tags;
    std::function<void(const Notification&)> deliverNotification;
    std::function<void(const Ids&)> deliverIds;

    void init(const std::string& key, const std::string& number,
              std::function<void(const Notification&)> onNotification) override;
    void whenIdsAvailable(std::function<void(const Ids&)> onIds) override { deliverIds = std::move(onIds); }
    void getTags(std::function<void(const Tags&)> onTags) override { onTags(Tags(tags)); }
    void sendTag(const std::string& key, const std::string& value) override { tags[key] = value; }
};

/// A made-up device that counts its vibrations. While `isIdUnsaved`, its id is one that it has yet to keep.
struct FakeSystem : System {
    SystemInfo reported{.deviceId = "device-1", .model = "Model", .name = "Phone", .platformVersion = "1.0"};
    int vibrations = 0;
    bool isIdUnsaved = false;
    WriteFaults faults; ///< Of keeping the id.

    [[nodiscard]] const SystemInfo& info() const override { return reported; }
    void vibrate() override { ++vibrations; }
    void hideStatusBar() override {}
    bool retryStoring() override;
};

/// Secrets in memory, whose writes can be made to fail.
struct FakeVault : Vault {
    std::map<std::string, std::string> values;
    WriteFaults faults;

    [[nodiscard]] std::optional<std::string> read(const std::string& key) override;
    bool write(const std::string& key, const std::string& value) override;
};

} // namespace Engine
