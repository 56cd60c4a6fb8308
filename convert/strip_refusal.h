// Why a strip bitmap is not taken back, each cause with one text (in the
// conversions' table of texts, conversion_texts.cpp).
#pragma once

#include "platform/core/cstring.h"

#include <cstdint>

// The conversions' own helpers, kept apart from the names of other layers.
namespace conversion {

enum class StripRefusalCause {
    None,
    FileHeaderShort,
    InfoHeaderShort,
    NotMadeByThisUtility,
    OlderInfoHeader,
    NotUncompressed8Bit,
    TopDownOrNoRows,
    NoMemory,
    RowsShort,
    Narrower,
    FewerRows,
    ColoursMissing,
    ColoursMissingFromIcon,
    NotOpaque,
    UnknownForm,
    Damaged,
    FarTooLarge,
};

struct StripRefusal {
    StripRefusalCause cause = StripRefusalCause::None;
    // ColoursMissing, ColoursMissingFromIcon and NotOpaque: how many pixels, and the first of them
    // from the picture's top-left corner, counted from 0.
    std::uint64_t pixels = 0;
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    // Damaged: what is wrong, in a few words.
    CString detail;
    // ColoursMissingFromIcon: the first pixel's icon, counted from 1.
    std::uint64_t icon = 0;

    explicit operator bool() const { return cause != StripRefusalCause::None; }
};

inline StripRefusal Refuse(StripRefusalCause cause) { return { cause, 0, 0, 0, {} }; }
inline StripRefusal RefuseDamaged(const char* detail) { return { StripRefusalCause::Damaged, 0, 0, 0, detail }; }

// The warning that tells the user why.
CString StripRefusalText(const StripRefusal& refusal);

} // namespace conversion
