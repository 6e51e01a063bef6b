#include "formats/GameCommands.h"

#include "app/QuakeVersion.h"
#include "formats/GameVariables.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Commands held while a key is down: each is registered as +name and -name.
constexpr std::initializer_list<const char *> HeldQuake1 = {
    "moveup",   "movedown",  "left",  "right",  "forward", "back", "lookup", "lookdown", "strafe",
    "moveleft", "moveright", "speed", "attack", "use",     "jump", "klook",  "mlook",    "showscores"};

// id's Quake (NetQuake and GLQuake) with the QuakeWorld client. "name" is left out: QuakeWorld keeps the
// player's name in a variable, so it is written like one (quoted), which NetQuake's name command takes too.
constexpr std::initializer_list<const char *> Quake1 = {
    // script commands
    "stuffcmds", "exec", "echo", "alias", "cmd", "wait", "path",
    // host
    "status", "quit", "god", "notarget", "fly", "map", "restart", "changelevel", "connect", "reconnect",
    "noclip", "version", "say", "say_team", "tell", "color", "kill", "pause", "spawn", "begin", "prespawn",
    "kick", "ping", "load", "save", "give", "startdemos", "demos", "stopdemo", "viewmodel", "viewframe",
    "viewnext", "viewprev", "mcache", "flush",
    // client
    "entities", "disconnect", "record", "stop", "playdemo", "timedemo", "impulse", "force_centerview",
    "joyadvancedupdate",
    // console, keys, menus, screen, sound, view, video
    "toggleconsole", "messagemode", "messagemode2", "clear", "bind", "unbind", "unbindall", "togglemenu",
    "menu_main", "menu_singleplayer", "menu_load", "menu_save", "menu_multiplayer", "menu_setup",
    "menu_options", "menu_keys", "menu_video", "help", "menu_quit", "screenshot", "sizeup", "sizedown",
    "play", "playvol", "stopsound", "soundlist", "soundinfo", "cd", "v_cshift", "bf", "centerview",
    "timerefresh", "pointfile", "envmap", "gl_texturemode", "vid_testmode", "vid_nummodes",
    "vid_describecurrentmode", "vid_describemode", "vid_describemodes", "vid_forcemode", "vid_windowed",
    "vid_fullscreen", "vid_minimize",
    // progs and network
    "edict", "edicts", "edictcount", "profile", "slist", "listen", "maxplayers", "port",
    // QuakeWorld client
    "rerecord", "skins", "allskins", "rcon", "packet", "user", "users", "setinfo", "fullinfo",
    "fullserverinfo", "download", "nextul", "stopul", "changing", "serverinfo", "windows",
    // QuakeWorld server (mvdsv): commands, not variables, so their words stay apart ("floodprot 4 4 10")
    "localinfo", "floodprot", "floodprotmsg", "addip", "removeip", "listip", "writeip", "gamedir",
    "sv_gamedir", "setmaster", "heartbeat", "fraglogfile", "logfile", "logplayers", "logrcon", "mute", "cuff",
    "penaltylist", "penaltyremove", "snap", "snapall", "sv_demorecord", "sv_demostop", "easyrecord",
    "unalias", "unaliasall"};

constexpr std::initializer_list<const char *> HeldQuake2 = {
    "moveup", "movedown", "left",      "right", "forward", "back", "lookup", "lookdown",
    "strafe", "moveleft", "moveright", "speed", "attack",  "use",  "klook",  "mlook"};

constexpr std::initializer_list<const char *> Quake2 = {
    // script commands and variables
    "cmdlist", "exec", "echo", "alias", "wait", "set", "cvarlist", "path", "link", "dir", "z_stats", "error",
    // keys and console
    "bind", "unbind", "unbindall", "bindlist", "toggleconsole", "togglechat", "messagemode", "messagemode2",
    "clear", "condump",
    // client
    "cmd", "pause", "pingservers", "skins", "userinfo", "snd_restart", "changing", "disconnect", "record",
    "stop", "quit", "connect", "reconnect", "rcon", "setenv", "precache", "download", "centerview", "impulse",
    "joy_advancedupdate", "timerefresh", "loading", "sizeup", "sizedown", "sky", "gun_next", "gun_prev",
    "gun_model", "viewpos",
    // menus
    "menu_main", "menu_game", "menu_loadgame", "menu_savegame", "menu_joinserver", "menu_addressbook",
    "menu_startserver", "menu_dmoptions", "menu_playerconfig", "menu_downloadoptions", "menu_credits",
    "menu_multiplayer", "menu_video", "menu_options", "menu_keys", "menu_quit",
    // sound, video, renderer
    "play", "stopsound", "soundlist", "soundinfo", "cd", "vid_restart", "vid_front", "screenshot",
    "imagelist", "modellist", "gl_strings",
    // server operator
    "heartbeat", "kick", "status", "serverinfo", "dumpuser", "map", "demomap", "gamemap", "setmaster", "sv",
    "save", "load", "killserver", "serverrecord", "serverrecordstop",
    // game commands, sent on to the server
    "wave", "inven", "kill", "use", "drop", "say", "say_team", "info", "prog", "give", "god", "notarget",
    "noclip", "invuse", "invprev", "invnext", "invdrop", "weapnext", "weapprev", "players", "score", "help",
    "invnextw", "invprevw", "invnextp", "invprevp", "weaplast", "putaway", "playerlist"};

constexpr std::initializer_list<const char *> HeldQuake3 = {
    "moveup",  "movedown", "left",      "right",    "forward",  "back",     "lookup",  "lookdown",
    "strafe",  "moveleft", "moveright", "speed",    "attack",   "mlook",    "scores",  "zoom",
    "button0", "button1",  "button2",   "button3",  "button4",  "button5",  "button6", "button7",
    "button8", "button9",  "button10",  "button11", "button12", "button13", "button14"};

// "model" is left out: it is also the variable the game's own config sets with seta, and the command
// sets the head model too, which that line never did.
constexpr std::initializer_list<const char *> Quake3 = {
    // script commands and variables
    "cmdlist", "exec", "vstr", "echo", "wait", "toggle", "set", "sets", "setu", "seta", "reset", "cvarlist",
    "cvar_restart", "quit", "writeconfig", "changevectors", "meminfo", "vminfo", "vmprofile", "path", "dir",
    "fdir", "touchfile", "in_restart", "net_restart",
    // keys and console
    "bind", "unbind", "unbindall", "bindlist", "toggleconsole", "messagemode", "messagemode2", "messagemode3",
    "messagemode4", "clear", "condump",
    // client
    "cmd", "configstrings", "clientinfo", "snd_restart", "vid_restart", "disconnect", "record", "demo",
    "cinematic", "stoprecord", "connect", "reconnect", "localservers", "globalservers", "rcon", "setenv",
    "ping", "serverstatus", "showip", "fs_openedlist", "fs_referencedlist", "video", "stopvideo",
    "centerview",
    // sound and renderer
    "play", "music", "s_list", "s_info", "s_stop", "imagelist", "shaderlist", "skinlist", "modellist",
    "screenshot", "screenshotjpeg", "gfxinfo", "modelist",
    // server operator
    "heartbeat", "kick", "banuser", "banclient", "clientkick", "status", "serverinfo", "systeminfo",
    "dumpuser", "map_restart", "sectorlist", "map", "devmap", "spmap", "spdevmap", "killserver", "entitylist",
    "forceteam", "game_memory", "addbot", "botlist", "addip", "removeip", "listip",
    // client game
    "testgun", "testmodel", "nextframe", "prevframe", "nextskin", "prevskin", "viewpos", "sizeup", "sizedown",
    "weapnext", "weapprev", "weapon", "tell_target", "tell_attacker", "vtell_target", "vtell_attacker",
    "tcmd", "startorbit", "loaddeferred",
    // game commands, sent on to the server
    "kill", "say", "say_team", "tell", "vsay", "vsay_team", "vtell", "vtaunt", "vosay", "vosay_team",
    "votell", "give", "god", "notarget", "noclip", "team", "follow", "follownext", "followprev", "levelshot",
    "setviewpos", "callvote", "vote", "callteamvote", "teamvote", "stats", "teamtask", "loaddefered", "score",
    "where", "gc"};

// Longer names are no command of any game.
constexpr qsizetype LongestName = 40;

// The name in lower case into buffer; false when it can be no command (too long, not ASCII).
bool lowered(QStringView name, char (&buffer)[LongestName], qsizetype &length)
{
    if (name.isEmpty() || name.size() > LongestName)
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        if (u >= 0x80)
            return false;
        buffer[i] = char(u >= u'A' && u <= u'Z' ? u + (u'a' - u'A') : u);
    }
    length = name.size();
    return true;
}

using Table = std::vector<std::string>;

Table build(std::initializer_list<const char *> commands, std::initializer_list<const char *> held)
{
    Table table;
    for (const char *name : commands) {
        std::string lower(name);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        table.push_back(lower);
    }
    for (const char *name : held) {
        table.push_back(std::string("+") + name);
        table.push_back(std::string("-") + name);
    }
    std::sort(table.begin(), table.end());
    table.erase(std::unique(table.begin(), table.end()), table.end());
    return table;
}

const PerGame<Table> &tables()
{
    static const PerGame<Table> all = {
        {build(Quake1, HeldQuake1), build(Quake2, HeldQuake2), build(Quake3, HeldQuake3)}};
    return all;
}

} // namespace

bool GameCommands::isCommand(QStringView name, QuakeVersion quakeVersion)
{
    char buffer[LongestName];
    qsizetype length = 0;
    if (!isKnownGame(quakeVersion) || !lowered(name, buffer, length))
        return false;
    const Table &table = tables()[quakeVersion];
    return std::binary_search(table.begin(), table.end(), std::string_view(buffer, std::size_t(length)));
}

bool GameCommands::isCommandOfAnyGame(QStringView name)
{
    for (const QuakeVersion version : QuakeVersions) {
        if (isCommand(name, version))
            return true;
    }
    return false;
}

bool GameCommands::hasSetCommand(QuakeVersion quakeVersion)
{
    return quakeVersion == QuakeVersion::Quake2 || quakeVersion == QuakeVersion::Quake3;
}

SettingCommand GameCommands::keptSettingCommand(QStringView name, QuakeVersion quakeVersion)
{
    switch (quakeVersion) {
    case QuakeVersion::Quake2:
        return SettingCommand::Set;
    case QuakeVersion::Quake3:
        return SettingCommand::Seta;
    default:
        // id's Quake has no set command: a variable it knows is set by its bare name. A variable the
        // player makes up needs the set of the QuakeWorld engines, which id's Quake refuses either way.
        return GameVariables::isVariable(name, quakeVersion) ? SettingCommand::Bare : SettingCommand::Set;
    }
}

bool GameCommands::hasAliasCommand(QuakeVersion quakeVersion)
{
    return quakeVersion == QuakeVersion::Quake1 || quakeVersion == QuakeVersion::Quake2;
}

QStringList GameCommands::names(QuakeVersion quakeVersion)
{
    QStringList result;
    if (!isKnownGame(quakeVersion))
        return result;
    for (const std::string &name : tables()[quakeVersion])
        result.append(QString::fromLatin1(name.data(), qsizetype(name.size())));
    return result;
}
