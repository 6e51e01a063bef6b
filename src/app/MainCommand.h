#pragma once

// The commands of the main window, one per picture area.
enum class MainCommand {
    New,
    OpenSetup,
    SaveSetup,
    SaveAsSetup,
    Print,
    AddFolder,
    RemoveFolder,
    Update,
    AddItem,
    RemoveItem,
    EditItem,
    Export,
    ImportSettings,
    Help,
    About,
    Options,
};
