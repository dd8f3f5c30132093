/*
 * Answers the engine's service calls from memory and records them in public fields, which a test
 * reads and changes directly. Handles for sounds and channels are indices into those records, so
 * the records must not be shortened while handles are in use. Stores ask their WriteFaults before
 * each write, and a network connection is one FakeConnection shared by the socket and the test.
 */
#include "Engine/Headless/Fakes.h"

#include "Engine/Core/Require.h"

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Engine {
namespace {

// The client's end of a FakeConnection. It shares ownership, so the test can still read what was
// sent, and see that the client closed, after the socket is gone.
class FakeSocket : public Socket {
public:
    explicit FakeSocket(std::shared_ptr<FakeConnection> connection) : connection_(std::move(connection)) {}
    ~FakeSocket() override { connection_->isClosedByClient = true; }

    Status receive(std::string& buffer, std::size_t limit) override {
        std::string& waiting = connection_->toClient;
        // Bytes still waiting are handed over before a close by the server is reported. Open with
        // nothing appended means that nothing has arrived yet.
        if (waiting.empty())
            return connection_->isClosedByServer ? Status::Closed : Status::Open;
        // Takes at most the limit: 10 waiting bytes with a limit of 4 arrive as 4, 4 and 2.
        buffer.append(waiting, 0, limit);
        waiting.erase(0, limit);
        return Status::Open;
    }

    Sent send(std::string_view bytes) override {
        if (connection_->isClosedByServer)
            return {Status::Closed};
        if (connection_->failsSends)
            return {Status::Failed};
        // With a capacity of 10 and 8 bytes held, a send of 5 accepts 2. A full buffer accepts 0
        // and still counts as open, so the caller has to look at the size.
        const std::string_view accepted = bytes.substr(0, room());
        connection_->toServer += accepted;
        return {Status::Open, accepted.size()};
    }

    // Answers at once instead of waiting. Room appears when the test takes bytes out of toServer
    // or raises the capacity.
    bool waitUntilWritable(Duration) override { return room() > 0; }

private:
    [[nodiscard]] std::size_t room() const {
        // The minimum keeps the unsigned subtraction from wrapping round when a test sets the
        // capacity below what is already held.
        return connection_->sendCapacity - std::min(connection_->sendCapacity, connection_->toServer.size());
    }

    std::shared_ptr<FakeConnection> connection_;
};

std::optional<std::string> valueAt(const std::map<std::string, std::string>& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

int FakeAnalytics::count(std::string_view name) const {
    return static_cast<int>(std::ranges::count(events, name, &Event::name));
}

void FakeAnalytics::logEvent(const std::string& name, const Parameters& parameters) {
    events.push_back({name, parameters});
}

int FakeAudio::count(std::string_view name) const {
    const auto isNamed = [name](const Played& sound) { return sound.path.find(name) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(played, isNamed));
}

std::optional<Audio::Sound> FakeAudio::loadSound(const std::string& assetPath) {
    // Streams come through here too. A missing file is noted for Device::problems() and gets no
    // handle.
    if (!std::filesystem::exists(Files::locateAsset(assetPath))) {
        missing.push_back(assetPath);
        return std::nullopt;
    }
    loaded.push_back(assetPath);
    // The handle is the index of the path just added, so loading one file twice gives two handles.
    return static_cast<Sound>(loaded.size() - 1);
}

std::optional<Audio::Channel> FakeAudio::play(Sound sound, Playback playback) {
    // An unknown handle makes at() throw.
    played.push_back({loaded.at(static_cast<std::size_t>(sound)), playback});
    return static_cast<Channel>(played.size() - 1);
}

bool FakeAudio::isPlaying(Channel channel) const {
    // No playback ever ends here: a looping sound counts as playing for good, any other as already
    // over.
    return played.at(static_cast<std::size_t>(channel)).playback.loops;
}

std::chrono::seconds FakeClock::now() const {
    // Rounds down, so 1.9 seconds is told as 1.
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch);
}

void FakeDialogs::requestPermission(const PermissionRequest& request,
                                    std::function<void(const PermissionAnswer&)> onAnswer) {
    permissionRequests.push_back(request);
    // The answer comes before this call returns, so the caller must be ready for it by then.
    onAnswer(permissionAnswer);
}

FakeFiles::~FakeFiles() {
    // With an error code, remove_all reports failure without throwing filesystem errors from a
    // destructor.
    std::error_code ignored;
    if (!temporaryFolder_.empty())
        std::filesystem::remove_all(temporaryFolder_, ignored);
}

std::optional<std::string> FakeFiles::readDocument(const std::string& name) const {
    // An unreadable store looks like a missing document here, though hasDocument() still finds it.
    return isReadable ? valueAt(documents, name) : std::nullopt;
}

bool FakeFiles::writeDocument(const std::string& name, std::string_view content) {
    // Each attempt counts, failed or not. With firstFailing 2 and lastFailing 3, the second and
    // third writes fail and the fourth succeeds. A failed write leaves the old content in place.
    if (!faults.nextSucceeds())
        return false;
    documents[name] = content;
    return true;
}

std::string FakeFiles::temporaryPath(const std::string& name) {
    if (temporaryFolder_.empty()) {
        QTemporaryDir folder;
        require(folder.isValid(), "A temporary folder could not be made.");
        // The local QTemporaryDir would otherwise delete the folder at the end of this block. The
        // destructor removes it instead.
        folder.setAutoRemove(false);
        temporaryFolder_ = folder.path().toStdString();
    }
    return temporaryFolder_ + "/" + name;
}

void FakeKeyboard::open(Editor next) {
    // The previous editor hears that it is closed before the next one takes its place.
    dismiss();
    editor = std::move(next);
}

void FakeKeyboard::dismiss() {
    covered.clear();
    // The editor is emptied before onClose runs, so a callback that calls dismiss() again finds
    // nothing to close and does not recurse.
    if (const auto closed = std::exchange(editor, std::nullopt); closed && closed->onClose)
        closed->onClose();
}

void FakeLocalNotifications::schedule(std::chrono::seconds delay, const std::string& alertText) {
    scheduled.push_back({delay, alertText});
}

Network::Connection FakeNetwork::connect(const std::string& host, std::uint16_t port, Duration) {
    ++attempts;
    lastAddress = host + ":" + std::to_string(port);
    if (!isReachable)
        return {.error = "connection refused"};
    // The list and the socket hold the same connection, which lets the test play the server.
    return {.socket = std::make_unique<FakeSocket>(connections.emplace_back(std::make_shared<FakeConnection>()))};
}

void FakePush::init(const std::string& key, const std::string& number,
                    std::function<void(const Notification&)> onNotification) {
    applicationKey = key;
    projectNumber = number;
    deliverNotification = std::move(onNotification);
}

bool FakeSystem::retryStoring() {
    // An attempt is counted only while the id is unsaved. With nothing left to store, the answer
    // is true.
    if (isIdUnsaved && faults.nextSucceeds())
        isIdUnsaved = false;
    return !isIdUnsaved;
}

std::optional<std::string> FakeVault::read(const std::string& key) {
    return valueAt(values, key);
}

bool FakeVault::write(const std::string& key, const std::string& value) {
    if (!faults.nextSucceeds())
        return false;
    values[key] = value;
    return true;
}

} // namespace Engine
