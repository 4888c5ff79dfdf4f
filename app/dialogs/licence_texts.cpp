/*
 * Supplies the rows of the licences page and the text each one unfolds to. Both are looked up by
 * the same index, so the order of the table and the case numbers in text() must be changed
 * together. The texts are plain, with "\n" between lines; LicensesDialog escapes them and turns
 * them into HTML.
 */
#include "app/dialogs/licence_texts.h"

#include <QtGlobal>

namespace cbl::licences {
namespace {

// A new library needs a row here, a higher kEntries and a case in text(). Too many rows do not
// compile, but too few leave null pointers at the end. The key is compared with the clicked link's
// address, so it must be a word that a URL gives back unchanged. Anchors must be unique, because
// the text is inserted at every match; LibRaw is the one row whose anchor differs from its key.
const Entry kTable[kEntries] = {
    {"libjpg", "libjpg", "libjpg"},
    {"libjpg-turbo", "libjpg-turbo", "libjpg-turbo"},
    {"libpng", "libpng", "libpng"},
    {"libtiff", "libtiff", "libtiff"},
    {"LibRaw", "LibRaw", "libraw"},
    {"x3ftools", "X3F tools", "x3ftools"},
    {"dcraw", "dcraw", "dcraw"},
    {"qt", "Qt5 library", "qt"},
    {"lcms", "LCMS", "lcms"},
    {"webp", "WebP", "webp"},
};

const char kBsdConditions[] =
    "Redistribution and use in source and binary forms, with or without modification, are permitted provided "
    "that the following conditions are met:\n"
    "- Redistributions of source code must retain the above copyright notice, this list of conditions and the "
    "following disclaimer.\n"
    "- Redistributions in binary form must reproduce the above copyright notice, this list of conditions and the "
    "following disclaimer in the documentation and/or other materials provided with the distribution.\n"
    "- Neither the name of the copyright holder nor the names of its contributors may be used to endorse or "
    "promote products derived from this software without specific prior written permission.\n"
    "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\" AND ANY EXPRESS OR IMPLIED "
    "WARRANTIES ARE DISCLAIMED. IN NO EVENT SHALL THE COPYRIGHT HOLDERS OR CONTRIBUTORS BE LIABLE FOR ANY DAMAGES "
    "ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.";

} // namespace

// Clamps instead of failing: -1 gives the first row, and kNone, which is 10, gives the last one,
// webp. A caller for whom "none" matters has to test the index itself, as pageWith does. The
// reference points into the static table and stays valid.
const Entry& entry(int index)
{
    return kTable[qBound(0, index, kEntries - 1)];
}

// The index is the row in kTable. Unlike entry(), this does not clamp: an index outside the rows
// gives an empty string.
QString text(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("This software is based in part on the work of the Independent JPEG Group.");
    case 1:
        // The introduction ends with a line break so that the shared conditions start on a line of
        // their own. Cases 5 and 9 are built the same way.
        return QStringLiteral("libjpeg-turbo\n"
                              "Copyright (C) 2009-2023 D. R. Commander. All Rights Reserved.\n"
                              "Copyright (C) 2015 Viktor Szathmáry. All Rights Reserved.\n"
                              "The libjpeg-turbo library is covered by the IJG License and the Modified "
                              "(3-clause) BSD License:\n")
               + QString::fromLatin1(kBsdConditions);
    case 2:
        return QStringLiteral("The PNG Module is based on libpng.");
    case 3:
        // The pieces are joined with nothing between them: the blank at the end of a piece
        // separates two words, and only "\n" starts a new line on the page.
        return QStringLiteral(
            "Copyright (c) 1988-1997 Sam Leffler\n"
            "Copyright (c) 1991-1997 Silicon Graphics, Inc.\n"
            "Permission to use, copy, modify, distribute, and sell this software and its documentation for any "
            "purpose is hereby granted without fee, provided that (i) the above copyright notices and this "
            "permission notice appear in all copies of the software and related documentation, and (ii) the names "
            "of Sam Leffler and Silicon Graphics may not be used in any advertising or publicity relating to the "
            "software without the specific, prior written permission of Sam Leffler and Silicon Graphics.\n"
            "THE SOFTWARE IS PROVIDED \"AS-IS\" AND WITHOUT WARRANTY OF ANY KIND, EXPRESS, IMPLIED OR OTHERWISE, "
            "INCLUDING WITHOUT LIMITATION, ANY WARRANTY OF MERCHANTABILITY OR FITNESS FOR A PARTICULAR PURPOSE.\n"
            "IN NO EVENT SHALL SAM LEFFLER OR SILICON GRAPHICS BE LIABLE FOR ANY SPECIAL, INCIDENTAL, INDIRECT OR "
            "CONSEQUENTIAL DAMAGES OF ANY KIND, OR ANY DAMAGES WHATSOEVER RESULTING FROM LOSS OF USE, DATA OR "
            "PROFITS, WHETHER OR NOT ADVISED OF THE POSSIBILITY OF DAMAGE, AND ON ANY THEORY OF LIABILITY, ARISING "
            "OUT OF OR IN CONNECTION WITH THE USE OR PERFORMANCE OF THIS SOFTWARE.");
    case 4:
        // Quotation marks and addresses can stand here as they are. The page escapes the whole
        // string, so the addresses appear as plain text and not as links.
        return QStringLiteral(
            "LibRaw, Copyright (C) 2008-2021 LibRaw LLC (info@libraw.org)\n"
            "The RAW Module uses LibRaw under the COMMON DEVELOPMENT AND DISTRIBUTION LICENSE (CDDL) Version 1.0. "
            "The source code of LibRaw, with the full licence text, is available from www.libraw.org.\n"
            "Covered Software is provided under this License on an \"as is\" basis, without warranty of any kind, "
            "either expressed or implied, including, without limitation, warranties that the Covered Software is "
            "free of defects, merchantable, fit for a particular purpose or non-infringing.\n"
            "10. Limitation of liability: under no circumstances and under no legal theory shall you, the initial "
            "developer, any other contributor, or any distributor of covered software be liable to any person for "
            "any indirect, special, incidental, or consequential damages of any character.\n"
            "9. Miscellaneous: this License is governed by the law of the State of California, excluding its "
            "conflict-of-law provisions; the application of the United Nations Convention on Contracts for the "
            "International Sale of Goods is expressly excluded.");
    case 5:
        return QStringLiteral("X3F tools, Copyright (c) 2010 Roland Karlsson (roland@proxel.se). All rights reserved.\n")
               + QString::fromLatin1(kBsdConditions);
    case 6:
        return QStringLiteral("The RAW Module is based in part on dcraw.c, Dave Coffin's raw photo decoder.");
    case 7:
        // qVersion() reports the library loaded at run time, which may be newer than the one the
        // program was built with. This is the only text that goes through arg; in the others a
        // "%1" would be shown literally.
        return QStringLiteral("This program uses the Qt library version %1 under the GNU Lesser General Public "
                              "License version 3 (LGPL v3).\n"
                              "Qt is a product of The Qt Company Ltd. Its source code is available from "
                              "https://download.qt.io/ and from the Debian archive (package qtbase-opensource-src).")
            .arg(QString::fromLatin1(qVersion()));
    case 8:
        return QStringLiteral(
            "Little CMS, Copyright (c) 1998-2022 Marti Maria Saguer\n"
            "Permission is hereby granted, free of charge, to any person obtaining a copy of this software and "
            "associated documentation files (the \"Software\"), to deal in the Software without restriction, "
            "including without limitation the rights to use, copy, modify, merge, publish, distribute, sublicense, "
            "and/or sell copies of the Software, and to permit persons to whom the Software is furnished to do so, "
            "subject to the following conditions:\n"
            "The above copyright notice and this permission notice shall be included in all copies or substantial "
            "portions of the Software.\n"
            "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT "
            "LIMITED TO THE WARRANTIES OF MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.");
    case 9:
        return QStringLiteral("libwebp, Copyright (c) 2010, Google Inc. All rights reserved.\n")
               + QString::fromLatin1(kBsdConditions);
    default:
        // Reached for kNone and every other index without a row.
        return QString();
    }
}

} // namespace cbl::licences
