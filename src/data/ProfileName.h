#pragma once
#include <string>

// A profile's name is also the base name of its files in the profiles folder,
// so names are checked before they reach the file system.
namespace ProfileName {

// True when name + an extension is a file directly inside the profiles
// folder: not empty, no folder separator, not "." or "..", no control character.
bool StaysInFolder(const std::wstring& name);

// True for a name a new profile may take: it stays in the folder, holds only
// characters that have a UTF-8 form (no lone surrogate), and its
// files are valid on Linux and on the FAT and NTFS sticks profiles are copied
// to (none of < > : " | ? *, no trailing dot or space, no device name such as
// "CON" or "LPT1", short enough for every file of the profile).
bool IsValidForNewProfile(const std::wstring& name);

}  // namespace ProfileName
