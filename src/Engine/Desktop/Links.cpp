/*
 * Checks links against a fixed list of schemes.
 */
#include "Engine/Desktop/Links.h"

#include <QStringList>
#include <QUrl>

namespace Engine {

bool isSafeToOpen(const std::string& link) {
    const QUrl url(QString::fromStdString(link));
    const QStringList schemes{"http", "https", "tg", "market", "bazaar", "myket", "itms-apps"};
    return url.isValid() && schemes.contains(url.scheme()) && !url.host().isEmpty();
}

} // namespace Engine
