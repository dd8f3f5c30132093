/*
 * Finds asset files on disk and remembers the answer for each path; imageFile builds on expect to
 * prefer a sharper variant where one exists.
 */
#include "Engine/Rendering/AssetIndex.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Services/Console.h"
#include "Engine/Services/Files.h"

#include <QFile>

#include <ranges>

namespace Engine {

const QString& AssetIndex::expect(const std::string& path) {
    // The entry is made before the lookup, so a missing asset stays in the map with an empty name
    // and is not reported again.
    const auto [entry, isNew] = files_.try_emplace(path);
    QString& file = entry->second;
    if (!isNew)
        return file;

    if (const auto found = QString::fromStdString(Files::locateAsset(path)); QFile::exists(found)) {
        file = found;
    } else {
        runtime_.services().console.writeLine("Missing asset: " + path);
        runtime_.dispatch(MissingAsset{path});
    }
    return file;
}

QString AssetIndex::imageFile(const std::string& path, double scale) {
    const QString& plain = expect(path);
    for (const auto& [suffix, fromScale] : runtime_.display().imageSuffixes | std::views::reverse) {
        if (plain.isEmpty() || scale < fromScale)
            continue;
        const QString sharper = QString(plain).insert(plain.lastIndexOf(u'.'), QString::fromStdString(suffix));
        if (QFile::exists(sharper))
            return sharper;
    }
    return plain;
}

} // namespace Engine
