#pragma once

#include "app/ItemBuffer.h"

// A command borrows the item buffer for its whole run; the lease empties it again however the
// command ends, so the next reader finds true holes.
class BufferLease
{
public:
    explicit BufferLease(ItemBuffer &buffer) : m_buffer(buffer) {}
    ~BufferLease() { m_buffer.clear(); }
    BufferLease(const BufferLease &) = delete;
    BufferLease &operator=(const BufferLease &) = delete;

private:
    ItemBuffer &m_buffer;
};
