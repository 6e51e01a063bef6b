#include "app/NewItem.h"

#include "app/ItemType.h"

ConfigItem NewItem::ofType(ItemType type)
{
    switch (type) {
    case ItemType::KeyBinding:
        return {type, QStringLiteral("ESCAPE"), QStringLiteral("say HI")};
    case ItemType::QuakeSetting:
        return {type, QStringLiteral("setting"), QStringLiteral("value")};
    case ItemType::CommandAlias:
        return {type, QStringLiteral("alias"), QStringLiteral("command")};
    case ItemType::Comment:
        // A new comment's text stands in the third column; the editor writes comments into the second.
        return {type, QString(), QStringLiteral("comment")};
    default:
        return {};
    }
}
