// Memory for a table that fills densely and grows large (the pages of a big index), handed out
// in pieces of kLargePieceBytes. Where the system offers large pages (Linux's transparent huge
// pages) a piece asks to be backed by them, so that filling it costs one fault of the system
// instead of one per small page and walks over it miss the address cache less. Where it offers
// none (Win32 without the privilege) a piece is plain memory, its pages made on first touch.
#pragma once

#include <cstddef>

constexpr std::size_t kLargePieceBytes = std::size_t{2} << 20;

// A zeroed piece of kLargePieceBytes, aligned to at least 4096 bytes; null when the system
// refuses.
void* AllocateLargePiece();
void FreeLargePiece(void* piece);
