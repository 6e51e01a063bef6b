#pragma once

#include "formats/FailureKind.h"

#include <optional>

// How one fallible step of a read or write ended: no failure, or the kind of its failure. Used as an
// StepFailure is: false when the step succeeded, *failure its kind when it did not.
//
// One number, not an optional: the line steps run for every line of a file, and GCC builds an
// optional's flag and value in memory by parts and then reads them back whole, which stalls the
// processor on each step (it cost more than finding the line).
class StepFailure
{
public:
    constexpr StepFailure() = default;
    constexpr StepFailure(std::nullopt_t) {}
    constexpr StepFailure(FailureKind kind) : m_kind(int(kind)) {}

    constexpr explicit operator bool() const { return m_kind != None; }
    constexpr FailureKind operator*() const { return FailureKind(m_kind); }

    friend constexpr bool operator==(StepFailure a, StepFailure b) { return a.m_kind == b.m_kind; }

private:
    static constexpr int None = -1;
    int m_kind = None;
};
