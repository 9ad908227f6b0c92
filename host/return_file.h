// The return file (.kvr): a header, then each form's record as its Serialize writes it.
//
//   "KVTAXRET"        magic word, 8 bytes
//   uint32 checksum   CRC-32 of every byte after this field
//   uint32 version    the file-format version the records were written with
//   uint32 length     bytes that follow
//   int32 province
//   uint32 count      the list of forms: for each, family (uint8), name, form type (uint16),
//                     copy (uint32) and the plain members the user set (name, values)
//   records           for each form of the list, in order: uint32 length, then its record
//
// A truncated, corrupted or foreign file is refused as a whole with a clear message; nothing is
// read into a return until the whole file has been checked and every record has loaded, and a
// value that breaks its field's rules (CField::CheckValue) refuses the file, naming form and field.
#pragma once

#include "tax_return.h"

#include <functional>
#include <string>
#include <vector>

namespace kvtax {

// The file-format version this host writes: the newest version any registered field of any form
// exists from. Files of older versions load (each form applies its own fix-ups); newer ones are
// refused.
constexpr unsigned kReturnFileVersion = 0x101F3;
// The oldest version any field's table names.
constexpr unsigned kOldestReturnFileVersion = 0x10000;

std::vector<BYTE> StoreReturn(const TaxReturn &ret, unsigned version = kReturnFileVersion);
// Builds a return from file bytes; throws HostError naming the problem.
// onLoaded runs once every record has loaded, with the file's version.
TaxReturn LoadReturn(const std::vector<BYTE> &bytes, const FormRegistry &registry,
                     const std::function<void(TaxReturn &, unsigned)> &onLoaded = {});

// Description and return files larger than this are refused before they are read whole.
constexpr size_t kMaxInputFileSize = size_t{64} << 20;

// Saves through a temporary file and a rename, so a failed save leaves the last good file whole
// (see CAtomicFileSet for modes, links and leftovers); a failure throws HostError naming the cause.
void SaveReturnFile(const TaxReturn &ret, const std::string &path);
// Writes the return file's temporary into a set of files replaced together by its Commit.
void StageReturnFile(const TaxReturn &ret, const std::string &path, CAtomicFileSet &files);
TaxReturn LoadReturnFile(const std::string &path, const FormRegistry &registry,
                         const std::function<void(TaxReturn &, unsigned)> &onLoaded = {});

uint32_t Crc32(const BYTE *data, size_t size);

} // namespace kvtax
