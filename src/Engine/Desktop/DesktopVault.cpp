#include "Engine/Desktop/DesktopVault.h"

#include "Engine/Desktop/Keyring.h"
#include "Engine/Desktop/Sealed.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"

#include <QUuid>

namespace Engine {
namespace {

constexpr std::string_view keyringMark = "keyring ";
constexpr std::string_view sealedMark = "sealed ";

} // namespace

struct DesktopVault::Record {
    const std::string& key;
    int number;

    [[nodiscard]] std::string document() const { return key + "." + std::to_string(number) + ".vault"; }
    [[nodiscard]] std::string keyDocument() const { return key + "." + std::to_string(number) + ".key"; }
};

std::optional<std::string> DesktopVault::read(const std::string& key) {
    if (!known_.contains(key))
        known_[key] = readNewest(key);
    return known_[key];
}

bool DesktopVault::write(const std::string& key, const std::string& value) {
    if (read(key) == value)
        return true;
    const Record record{key, countRecords(key) + 1};
    if (!writeToKeyring(record, value) && !writeSealed(record, value))
        return false;
    known_[key] = value;
    return true;
}

int DesktopVault::countRecords(const std::string& key) const {
    int count = 0;
    while (files_.hasDocument(Record{key, count + 1}.document()))
        ++count;
    return count;
}

std::optional<std::string> DesktopVault::readNewest(const std::string& key) {
    for (Record record{key, countRecords(key)}; record.number > 0; --record.number) {
        if (auto value = readRecord(record))
            return value;
        console_.writeLine("The protected value of " + record.document() +
                           " cannot be read: the keyring is locked or absent, or a file is damaged. It is kept.");
    }
    return std::nullopt;
}

std::optional<std::string> DesktopVault::readRecord(const Record& record) {
    const std::string content = files_.readDocument(record.document()).value_or("");
    if (content.starts_with(keyringMark))
        return keyring_.read(content.substr(keyringMark.size()));
    if (content.starts_with(sealedMark))
        return Sealed{files_.readDocument(record.keyDocument()).value_or(""), content.substr(sealedMark.size())}.open();
    return std::nullopt;
}

bool DesktopVault::writeToKeyring(const Record& record, const std::string& value) {
    // The record comes first, so that the keyring never holds a secret that no record leads to. The entry's name is
    // unique: neither another folder's write nor one that arrives late can land on it.
    const std::string entry = record.key + " " + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return files_.writeDocument(record.document(), std::string(keyringMark) + entry) && keyring_.write(entry, value) &&
           keyring_.read(entry) == value;
}

bool DesktopVault::writeSealed(const Record& record, const std::string& value) {
    const auto sealed = Sealed::of(value);
    return sealed && files_.writeDocument(record.keyDocument(), sealed->key) &&
           files_.writeDocument(record.document(), std::string(sealedMark) + sealed->box);
}

} // namespace Engine
