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
// The folder part of the path with a trailing "/"; "" for a bare file name, "/" for the root.
std::wstring ExtractFilePath(std::wstring path);
std::wstring extractFilePath(const std::wstring& path);
// The text after the last "." of the file name, case kept; "" when the name has no ".".
std::wstring getFileExtension(const std::wstring& path);
// getFileExtension lower-cased, as UTF-8.
std::string getFileExtensionLA(const std::wstring& path);
bool noextension(const wchar_t* name, const wchar_t* extension);
void skipextension(wchar_t* name);
