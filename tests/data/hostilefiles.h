#pragma once

#include "data/storefixture.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace scorewell::test {

// Flips the lowest bit of the child page number in cell `cell` of the
// interior page of `table`, so two of its cells name the same leaf: the
// file still opens and reads without an error, but the records of one leaf
// are passed over.
inline void flipChildPointer(const QString& path, const QString& table, int cell) {
    const long long page =
        RawDatabase(path)
            .value(QStringLiteral("SELECT pageno FROM dbstat WHERE name = '%1' AND pagetype = 'internal' "
                                  "ORDER BY pageno LIMIT 1")
                       .arg(table))
            .toLongLong();
    ASSERT_GT(page, 1) << "the table needs more than one leaf";
    const long long pageSize = RawDatabase(path).value(QStringLiteral("PRAGMA page_size")).toLongLong();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const long long start = (page - 1) * pageSize;
    // An interior page's header is 12 bytes; the cell pointers follow.
    ASSERT_TRUE(file.seek(start + 12 + 2 * cell));
    const QByteArray pointer = file.read(2);
    const int offset = (static_cast<unsigned char>(pointer[0]) << 8) | static_cast<unsigned char>(pointer[1]);
    ASSERT_TRUE(file.seek(start + offset + 3)); // the low byte of the cell's child page number
    QByteArray low = file.read(1);
    low[0] = static_cast<char>(low[0] ^ 1);
    ASSERT_TRUE(file.seek(start + offset + 3));
    ASSERT_EQ(file.write(low), 1);
}

// The whole content of the file at `path`.
inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace scorewell::test
