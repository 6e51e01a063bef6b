#pragma once

#include <QString>

#include <functional>

// Runs a change to the setup so that it becomes one step of the undo history, named by what it does.
// Where no one records, the change simply runs.
using ChangeRecorder = std::function<void(const QString &what, const std::function<void()> &change)>;
