/*
 * Turns the command line into checked settings, and writes the help text. Each option's text goes
 * through a parser of its own, and whatever is refused leaves as one std::invalid_argument, so a
 * caller gets either complete options or a message. Help is only flagged: the other options are
 * still checked, and a bad one throws even beside --help.
 */
#include "Engine/Desktop/Options.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

constexpr auto defaultHost = "127.0.0.1";
constexpr int shortestSide = 100;
constexpr int longestSide = 8192;

// Simplifying folds line breaks and runs of spaces, from the user's text too, into single spaces,
// so the message stays on one line.
[[noreturn]] void refuse(const QString& reason) {
    throw std::invalid_argument(reason.simplified().toStdString());
}

// Borrows QUrl's parsing of an authority: "box:7000" gives host box and port 7000, while "box"
// takes the default port. A trailing colon is refused by hand, since QUrl reads "box:" as having
// no port and the default would slip in. So is an @, which would otherwise split off a user name
// that is dropped.
Launch parseServer(const QString& text, std::uint16_t defaultPort) {
    QUrl url;
    url.setAuthority(text, QUrl::StrictMode);
    const int port = url.port(defaultPort);
    if (!url.isValid() || url.host().isEmpty() || text.contains(u'@') || text.endsWith(u':') || port == 0)
        refuse("--server takes HOST or HOST:PORT, with a port from 1 to 65535, not '" + text + "'.");
    return {url.host().toStdString(), static_cast<std::uint16_t>(port)};
}

// No separate test for a mismatch is needed: a failed match, or a number too large for an int,
// converts to 0, which is below the shortest side. So "720x1280" passes, while "720", "99x500" and
// "720x9000" are refused.
PixelSize parseSize(const QString& text) {
    const auto match = QRegularExpression(R"(\A(\d+)x(\d+)\z)").match(text);
    const PixelSize size{match.captured(1).toInt(), match.captured(2).toInt()};
    if (std::min(size.width, size.height) < shortestSide || std::max(size.width, size.height) > longestSide)
        refuse(QString("--size takes WxH, each from %1 to %2, not '%3'.").arg(shortestSide).arg(longestSide).arg(text));
    return size;
}

Platform parsePlatform(const QString& text) {
    if (text != "android" && text != "ios")
        refuse("--platform takes android or ios, not '" + text + "'.");
    return text == "android" ? Platform::Android : Platform::iOS;
}

// A relative folder is resolved against the working directory at this moment, so a later change of
// directory does not move it.
std::string parseFolder(const QString& text) {
    if (text.isEmpty())
        refuse("--data-dir takes a folder.");
    return QDir(text).absolutePath().toStdString();
}

std::string defaultFolder(const Game& game) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/" + game.name;
}

} // namespace

Options Options::parse(std::span<const char* const> arguments, const Game& game) {
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const char* name : {"server", "data-dir", "size", "platform"})
        parser.addOption({name, {}, "value"});
    // parse() reports errors back, where process() would print them and end the program itself.
    if (!parser.parse(QStringList(arguments.begin(), arguments.end())))
        refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        refuse("Unexpected argument '" + parser.positionalArguments().first() + "'.");

    Options options{
        .launch = parseServer(parser.isSet("server") ? parser.value("server") : defaultHost, game.defaultPort),
        .dataFolder = parser.isSet("data-dir") ? parseFolder(parser.value("data-dir")) : defaultFolder(game),
        .wantsHelp = parser.isSet("help")};
    if (parser.isSet("size"))
        options.size = parseSize(parser.value("size"));
    if (parser.isSet("platform"))
        options.platform = parsePlatform(parser.value("platform"));
    return options;
}

std::string Options::help(const Game& game) {
    const QString text = R"(Usage: %1 [options]

  --server HOST[:PORT]    The game's server. Default: %2, port %3.
  --data-dir DIR          The documents folder. Each folder is a device of its own.
                          Default: %4
  --size WxH              The window's size in pixels. Default: 9:16, to fit the screen.
  --platform android|ios  The phone that the system reports. Default: neither.
  -h, --help              Shows this text.
)";
    // All four values go in with one call, so a percent sign followed by a digit in the name or
    // folder is not taken for a placeholder.
    return text
        .arg(QString::fromStdString(game.name), defaultHost, QString::number(game.defaultPort),
             QString::fromStdString(defaultFolder(game)))
        .toStdString();
}

} // namespace Engine
