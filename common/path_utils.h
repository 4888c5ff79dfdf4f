#pragma once
// File-name handling on wide paths; "/" is the only separator.
#include <string>

namespace cbl {

void addSeparator(std::wstring& path);
std::wstring removePath(std::wstring path);
std::wstring getPath(std::wstring path);
std::wstring changeFileType(std::wstring path, std::wstring newType);

} // namespace cbl

std::wstring ExtractFileName(std::wstring path);
std::wstring ExtractFilePath(std::wstring path);
bool noextension(const wchar_t* name, const wchar_t* extension);
void skipextension(wchar_t* name);
