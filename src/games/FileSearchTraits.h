#pragma once

// Where a game looks for the files it runs at start-up, and which files those are: the questions the
// search through its folders and pack files (GameFileSearch) and the start-up run (StartupRun) ask a
// game, answered from the way its engine behaves.
struct FileSearchTraits
{
    // How the game finds the pack files of a folder. Every game searches a folder's pack files before
    // its loose files, the pack added last first.
    enum class Packs {
        // pak0.pak, pak1.pak, ... up to the first number missing; pak1.pak is searched before pak0.pak
        // (id's Quake).
        NumberedUntilGap,
        // pak0.pak to pak9.pak, whichever are there, the higher number searched first (Quake II).
        NumberedFirstTen,
        // every *.pk3 (a zip file), the name last in the alphabet, letter case aside, searched first
        // (Quake III Arena).
        ZipByName,
    };

    // The game's own folder below the game folder ("baseq2"), searched after the mod folder.
    const char *baseFolder = "";
    // The config the game writes at quit into the mod folder, or the base folder without a mod.
    const char *quitConfig = "";
    Packs packs = Packs::NumberedUntilGap;
    // The most files a pack file may hold; the game refuses to start with a larger one. 0: no limit.
    int largestPackDirectory = 0;
    // Whether a name is found in a pack file whatever its letter case.
    bool packNamesFoldCase = false;
    // Whether autoexec.cfg runs only when it lies as a loose file in the mod folder (or the base folder
    // without a mod), as Quake II looks for it before it runs it.
    bool autoexecOnlyLoose = false;
};
