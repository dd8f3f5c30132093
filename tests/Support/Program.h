#pragma once

#include <QProcess>

#include <chrono>

namespace Tests {

/// How long a real program may take for any one step. Only a test that fails waits so long.
inline constexpr std::chrono::milliseconds patience = std::chrono::seconds(90);

/// A child process that never outlives the test. What it writes to its error stream goes into the test's own.
class Program {
public:
    /// Throws if it cannot be started.
    Program(const QString& path, const QStringList& arguments,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
    ~Program();

    /// The next line of its output. Throws if none comes.
    QString readLine();
    [[nodiscard]] int id() const { return static_cast<int>(process_.processId()); }
    void signal(int number);
    [[nodiscard]] bool isRunning();
    /// Waits for its end. -1 if a signal has killed it or it does not end.
    int exitStatus();

private:
    QProcess process_;
};

} // namespace Tests
