/*
 * Reads and writes protected values as numbered records among the documents. Both directions go
 * through find(), which ranks a key's records, takes the first that yields a value and remembers
 * the outcome together with the text it came from. A write adds a record behind the last
 * unreadable one that find() met, trying the keyring first and a sealed box second.
 */
#include "Engine/Desktop/DesktopVault.h"

#include "Engine/Desktop/Keyring.h"
#include "Engine/Desktop/Sealed.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"

#include <QUuid>

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view behindMark = "behind ";
constexpr std::string_view keyringMark = "keyring ";
constexpr std::string_view sealedMark = "sealed ";

} // namespace

/// Its document is "[behind N ]keyring ENTRY" or "[behind N ]sealed BOX".
struct DesktopVault::Record {
    std::string key;
    int number;
    int behind = 0; ///< The record that it yields to, if any.
    std::string body;

    [[nodiscard]] std::string document() const { return key + "." + std::to_string(number) + ".vault"; }
    [[nodiscard]] std::string keyDocument() const { return key + "." + std::to_string(number) + ".key"; }

    // Splits the rank from the body: "behind 2 sealed X" leaves behind at 2 and body as "sealed
    // X". A document that cannot be read leaves an empty body, which valueOf() turns into no
    // value.
    void load(const Files& files) {
        body = files.readDocument(document()).value_or("");
        if (!body.starts_with(behindMark))
            return;
        const char* end = std::from_chars(body.data() + behindMark.size(), body.data() + body.size(), behind).ptr;
        body.erase(0, end - body.data() + 1);
    }

    bool store(Files& files, std::string_view mark, const std::string& content) const {
        const std::string rank = behind > 0 ? std::string(behindMark) + std::to_string(behind) + " " : "";
        return files.writeDocument(document(), rank + std::string(mark) + content);
    }
};

std::optional<std::string> DesktopVault::read(const std::string& key) {
    return find(key).value;
}

bool DesktopVault::write(const std::string& key, const std::string& value) {
    Finding& found = find(key);
    // Writing the value that already counts adds no record, so repeated writes do not pile up
    // documents.
    if (found.value == value)
        return true;
    // Records are numbered from 1 without gaps as far as rankedRecords() looks, so with three of
    // them the next free number is 4.
    const Record record{key, static_cast<int>(rankedRecords(key).size()) + 1, found.lastUnreadable};
    // Both attempts use the same number: a keyring record whose entry failed is replaced by the
    // sealed one.
    if (!writeToKeyring(record, value) && !writeSealed(record, value))
        return false;
    found.value = value;
    // Taken again with the new record in it, so that the next find() matches and does not ask the
    // keyring.
    found.records = contentOf(rankedRecords(key));
    return true;
}

/// The documents may have been deleted or changed behind the vault's back, so they are what is compared.
DesktopVault::Finding& DesktopVault::find(const std::string& key) {
    const std::vector<Record> ranked = rankedRecords(key);
    std::string records = contentOf(ranked);
    if (const auto known = known_.find(key); known != known_.end() && known->second.records == records)
        return known->second;
    Finding found{.records = std::move(records)};
    for (const Record& record : ranked) {
        found.value = valueOf(record);
        if (found.value)
            break;
        // Ends as the record just before the value, or as the last of all if none can be read.
        found.lastUnreadable = record.number;
        console_.writeLine("The protected value of " + record.document() +
                           " cannot be read: the keyring is locked or absent, or a file is damaged. It is kept.");
    }
    return known_[key] = found;
}

std::vector<DesktopVault::Record> DesktopVault::rankedRecords(const std::string& key) const {
    std::vector<Record> ranked;
    for (Record record{key, 1}; files_.hasDocument(record.document()); record = {key, record.number + 1}) {
        record.load(files_);
        // A record goes right after the one it yields to, and otherwise to the front. If 2 and 4
        // are behind 1, and 1 and 3 are behind none, the order grows from 1 to 1 2, 3 1 2 and 3 1
        // 4 2, so newer comes before older among equals.
        const auto senior = std::ranges::find(ranked, record.behind, &Record::number);
        ranked.insert(senior == ranked.end() ? ranked.begin() : senior + 1, record);
    }
    return ranked;
}

std::string DesktopVault::contentOf(const std::vector<Record>& records) const {
    std::string content;
    for (const Record& record : records) {
        content += std::to_string(record.number) + " " + std::to_string(record.behind) + " " + record.body + "\n";
        // The key files count too, since a sealed value can be lost or regained through its key
        // alone.
        content += files_.readDocument(record.keyDocument()).value_or("") + "\n";
    }
    return content;
}

std::optional<std::string> DesktopVault::valueOf(const Record& record) {
    const std::string& body = record.body;
    if (body.starts_with(keyringMark))
        return keyring_.read(body.substr(keyringMark.size()));
    if (body.starts_with(sealedMark))
        return Sealed{files_.readDocument(record.keyDocument()).value_or(""), body.substr(sealedMark.size())}.open();
    return std::nullopt;
}

bool DesktopVault::writeToKeyring(const Record& record, const std::string& value) {
    // The record comes first, so that the keyring never holds a secret that no record leads to. The entry's name is
    // unique: neither another folder's write nor one that arrives late can land on it.
    const std::string entry = record.key + " " + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // The entry is read back, and only a keyring that returns the same value counts as having
    // stored it.
    return record.store(files_, keyringMark, entry) && keyring_.write(entry, value) && keyring_.read(entry) == value;
}

bool DesktopVault::writeSealed(const Record& record, const std::string& value) {
    const auto sealed = Sealed::of(value);
    // The key is written before the record, so a failure between the two leaves no sealed record
    // without its key.
    return sealed && files_.writeDocument(record.keyDocument(), sealed->key) &&
           record.store(files_, sealedMark, sealed->box);
}

} // namespace Engine
