#include "app/NewItem.h"

#include "app/ItemType.h"

std::optional<ConfigItem> NewItem::ofType(int typeIndex)
{
    switch (typeIndex) {
    case ItemType::KeyBinding:
        // ESCAPE is the game's own key name and stays as it is in every language.
        return ConfigItem{ItemType::name(typeIndex), QStringLiteral("ESCAPE"), tr("say HI")};
    case ItemType::QuakeSetting:
        return ConfigItem{ItemType::name(typeIndex), tr("setting"), tr("value")};
    case ItemType::CommandAlias:
        return ConfigItem{ItemType::name(typeIndex), tr("alias"), tr("command")};
    case ItemType::Comment:
        // A new comment keeps its text in the configuration column.
        return ConfigItem{ItemType::name(typeIndex), QString(), tr("comment")};
    default:
        return std::nullopt;
    }
}
