#include "app/NewItem.h"

#include "app/ItemType.h"

ConfigItem NewItem::ofType(int type)
{
    switch (type) {
    case ItemType::KeyBinding:
        return {ItemType::name(type), QStringLiteral("ESCAPE"), QStringLiteral("say HI")};
    case ItemType::QuakeSetting:
        return {ItemType::name(type), QStringLiteral("setting"), QStringLiteral("value")};
    case ItemType::CommandAlias:
        return {ItemType::name(type), QStringLiteral("alias"), QStringLiteral("command")};
    case ItemType::Comment:
        // A new comment's text stands in the third column; the editor writes comments into the second.
        return {ItemType::name(type), QString(), QStringLiteral("comment")};
    default:
        return {};
    }
}
