#include "app/NewItem.h"

#include "app/ItemType.h"

ConfigItem NewItem::ofType(ItemType type)
{
    switch (type) {
    case ItemType::KeyBinding:
        return {itemTypeName(type), QStringLiteral("ESCAPE"), QStringLiteral("say HI")};
    case ItemType::QuakeSetting:
        return {itemTypeName(type), QStringLiteral("setting"), QStringLiteral("value")};
    case ItemType::CommandAlias:
        return {itemTypeName(type), QStringLiteral("alias"), QStringLiteral("command")};
    case ItemType::Comment:
        // A new comment's text stands in the third column; the editor writes comments into the second.
        return {itemTypeName(type), QString(), QStringLiteral("comment")};
    default:
        return {};
    }
}
