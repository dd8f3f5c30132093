#include "Engine/Desktop/Links.h"

#include <QStringList>
#include <QUrl>

namespace Engine {

bool isSafeToOpen(const std::string& link) {
    const QUrl url(QString::fromStdString(link));
    if (!url.isValid())
        return false;
    // Mail programs take a file to attach from the query.
    if (url.scheme() == "mailto" || url.scheme() == "tel")
        return !url.query(QUrl::FullyDecoded).contains("attach", Qt::CaseInsensitive);
    const QStringList schemes{"http", "https", "tg", "market", "bazaar", "myket", "itms-apps"};
    return schemes.contains(url.scheme()) && !url.host().isEmpty();
}

} // namespace Engine
