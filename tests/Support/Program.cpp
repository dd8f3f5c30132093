/*
 * Runs a child process through QProcess and puts a limit on each wait, so that a program that
 * hangs fails the test instead of blocking it. The constructor returns once the child has started,
 * and the destructor asks it to end and waits.
 */
#include "Support/Program.h"

#include <csignal>
#include <stdexcept>
#include <sys/prctl.h>

namespace Tests {

Program::Program(const QString& path, const QStringList& arguments, const QProcessEnvironment& environment) {
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // For when the test itself is killed.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    process_.start(path, arguments);
    if (!process_.waitForStarted(patience.count()))
        throw std::runtime_error("Cannot start " + path.toStdString() + ". Run scripts/setup --tests.");
}

Program::~Program() {
    // Asked first, so that it can remove its sockets. QProcess kills what is left.
    signal(SIGTERM);
    // A child that is stopped handles SIGTERM only once it goes on, so it is woken after the
    // request.
    signal(SIGCONT);
    exitStatus();
}

QString Program::readLine() {
    // What arrives may be only part of a line, so this waits until a whole one is there. The limit
    // starts anew with each part.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(patience.count()))
            throw std::runtime_error(process_.program().toStdString() + " has printed no line.");
    }
    return process_.readLine().trimmed();
}

void Program::signal(int number) {
    // An ended child has no process id of its own any more, and kill() with 0 would signal the
    // test's own process group.
    if (isRunning())
        kill(id(), number);
}

bool Program::isRunning() {
    // A wait of zero lets QProcess notice an exit even when no event loop is running.
    process_.waitForFinished(0);
    return process_.state() == QProcess::Running;
}

int Program::exitStatus() {
    process_.waitForFinished(patience.count());
    return !isRunning() && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
}

} // namespace Tests
