#pragma once

namespace Engine {

class Analytics;
class Audio;
class Clock;
class Console;
class Dialogs;
class Files;
class Keyboard;
class LocalNotifications;
class Network;
class Push;
class System;
class Vault;

/// The world outside the process. The host owns these; each has a desktop form and a fake.
struct Services {
    Analytics& analytics;
    Audio& audio;
    Clock& clock;
    Console& console;
    Dialogs& dialogs;
    Files& files;
    Keyboard& keyboard;
    LocalNotifications& localNotifications;
    Network& network;
    Push& push;
    System& system;
    Vault& vault;
};

} // namespace Engine
