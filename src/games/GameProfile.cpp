#include "games/GameProfile.h"

#include "games/GameProfileList.h"

#include <QCoreApplication>
#include <QDir>

#include <array>

namespace {

// The games this program knows, in the order of their stored numbers.
const std::array<const GameProfile *, GameCount> &profiles()
{
    static const std::array<const GameProfile *, GameCount> list = {
        &GameProfiles::quake1(),
        &GameProfiles::quake2(),
        &GameProfiles::quake3(),
    };
    return list;
}

// A game of a number this program does not know: no name, no folder, no commands, no key names.
const GameProfile &unknownProfile()
{
    static const EngineFamily Unknown = {.key = "", .name = "", .caption = "", .console = {}, .commands = {}};
    static const EngineFamily *const Families[] = {&Unknown};
    static const GameProfile profile = {
        .game = gameFromStoredNumber(-1),
        .name = "",
        .newSetupCaption = "",
        .optionsCaption = "",
        .folderCaption = "",
        .engineCaption = "",
        .picture = "",
        .settingsKey = "",
        .defaultFolder = "",
        .setsTags = {},
        .keyNames = KeyNameTable::Quake1,
        .hexKeyNames = false,
        .consoleKeyReserved = false,
        .families = Families,
        .files = {},
        .commands = {},
        .heldCommands = {},
        .variables = {},
    };
    return profile;
}

} // namespace

const GameProfile &GameProfile::of(Game game)
{
    if (!isKnownGame(game))
        return unknownProfile();
    const GameProfile &profile = *profiles()[std::size_t(storedNumber(game))];
    Q_ASSERT(profile.game == game);
    return profile;
}

std::span<const GameProfile *const> GameProfile::all()
{
    return profiles();
}

const EngineFamily &GameProfile::family(const QString &key) const
{
    for (const EngineFamily *family : families) {
        if (key == QLatin1String(family->key))
            return *family;
    }
    return *families.front();
}

QString GameProfile::displayName() const
{
    if (!isKnown())
        return {};
    return QCoreApplication::translate("GameName", name);
}

QString GameProfile::defaultGameFolder() const
{
    if (!isKnown())
        return {};
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Games\\") + QLatin1String(defaultFolder);
#else
    return QDir::toNativeSeparators(QDir::homePath() + QStringLiteral("/Games/") +
                                    QLatin1String(defaultFolder));
#endif
}

QStringList GameProfile::startupFiles() const
{
    if (!isKnown())
        return {};
    // Quake runs them from its quake.rc, Quake II and III from their start-up code; the order is the same.
    return {QStringLiteral("default.cfg"), QLatin1String(files.quitConfig), QStringLiteral("autoexec.cfg")};
}
