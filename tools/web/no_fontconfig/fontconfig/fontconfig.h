// SPDX-FileCopyrightText: 2026 The Quellmark developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web build has no installed fonts to look up: this stands in for the
// few font-lookup calls the text code makes. Start-up reports the lookup as
// unavailable, so text always uses the font shipped in the data folder.
#pragma once

using FcChar8 = unsigned char;
using FcBool = int;
struct FcPattern;
struct FcLangSet;
struct FcConfig;
enum FcResult { FcResultMatch, FcResultNoMatch };
enum FcMatchKind { FcMatchPattern };
enum FcLangResult { FcLangEqual, FcLangDifferentCountry, FcLangDifferentLang };
constexpr FcBool FcTrue = 1;
constexpr FcBool FcFalse = 0;
constexpr const char* FC_FAMILY = "family";
constexpr const char* FC_LANG = "lang";
constexpr const char* FC_FILE = "file";

inline FcBool FcInit() { return FcFalse; }
inline FcPattern* FcPatternCreate() { return nullptr; }
inline void FcPatternDestroy(FcPattern*) {}
inline FcBool FcPatternAddString(FcPattern*, const char*, const FcChar8*) { return FcFalse; }
inline FcBool FcPatternAddLangSet(FcPattern*, const char*, const FcLangSet*) { return FcFalse; }
inline FcResult FcPatternGetString(const FcPattern*, const char*, int, FcChar8**) { return FcResultNoMatch; }
inline FcResult FcPatternGetLangSet(const FcPattern*, const char*, int, FcLangSet**) { return FcResultNoMatch; }
inline FcLangSet* FcLangSetCreate() { return nullptr; }
inline void FcLangSetDestroy(FcLangSet*) {}
inline FcBool FcLangSetAdd(FcLangSet*, const FcChar8*) { return FcFalse; }
inline FcLangResult FcLangSetHasLang(const FcLangSet*, const FcChar8*) { return FcLangDifferentLang; }
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return FcFalse; }
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(FcConfig*, FcPattern*, FcResult* result) {
    *result = FcResultNoMatch;
    return nullptr;
}
