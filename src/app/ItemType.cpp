#include "app/ItemType.h"

#include <QCoreApplication>

namespace {
const std::array<const char *, ItemType::Count> Names = {
    QT_TRANSLATE_NOOP("ItemType", "Key binding"), QT_TRANSLATE_NOOP("ItemType", "Quake setting"),
    QT_TRANSLATE_NOOP("ItemType", "Command alias"), QT_TRANSLATE_NOOP("ItemType", "Comment")};

// Shared, so that a million items do not make a million copies of four names.
const std::array<QString, ItemType::Count> &shared()
{
    static const std::array<QString, ItemType::Count> names = {
        QString::fromLatin1(Names[0]), QString::fromLatin1(Names[1]), QString::fromLatin1(Names[2]),
        QString::fromLatin1(Names[3])};
    return names;
}
} // namespace

QString ItemType::name(int index)
{
    if (index < 0 || index >= Count)
        return {};
    return shared()[std::size_t(index)];
}

int ItemType::index(const QString &typeName)
{
    // The length and the first letter leave one name to compare; most type names are the shared
    // ones, found by their storage without comparing text.
    int candidate = -1;
    switch (typeName.size()) {
    case 11:
        candidate = KeyBinding;
        break;
    case 13:
        candidate = typeName.front() == u'Q' ? QuakeSetting : CommandAlias;
        break;
    case 7:
        candidate = Comment;
        break;
    default:
        return -1;
    }
    if (typeName.constData() == shared()[std::size_t(candidate)].constData())
        return candidate;
    const char *name = Names[std::size_t(candidate)];
    for (qsizetype i = 0; i < typeName.size(); ++i) {
        if (typeName[i].unicode() != char16_t(name[i]))
            return -1;
    }
    return candidate;
}

QString ItemType::displayName(const QString &typeName)
{
    const int i = index(typeName);
    if (i < 0)
        return typeName;
    return QCoreApplication::translate("ItemType", Names[std::size_t(i)]);
}
