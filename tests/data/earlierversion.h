#pragma once

#include "storefixture.h"

#include "data/recordfileschema.h"

namespace scorewell::test {

// Turns the file of `Record` at `path` into one of an earlier schema
// `version`, as that version wrote it: without the fields added since, and
// from version 3 on each record's checksum over the fields it has. The keys
// are left as they are.
template <class Record> int makeEarlierVersion(const QString& path, int version) {
    const RecordFileSchema& schema = recordFileSchema<Record>();
    RawDatabase raw(path);
    QString sql;
    for (std::size_t i = schema.fieldCountAt(version); i < schema.fields().size(); ++i)
        sql += QStringLiteral("ALTER TABLE %1 DROP COLUMN %2;\n")
                   .arg(QString::fromUtf8(schema.table()), QString::fromUtf8(schema.fields()[i].name));
    if (version < 3) // the checksum came with version 3
        sql +=
            QStringLiteral("ALTER TABLE %1 DROP COLUMN CHECKSUM;\n").arg(QString::fromUtf8(schema.table()));
    else
        sql += QStringLiteral("UPDATE %1 SET CHECKSUM = %2;\n")
                   .arg(QString::fromUtf8(schema.table()), QString::fromUtf8(schema.checksumAt(version)));
    sql += QStringLiteral("PRAGMA user_version = %1;").arg(version);
    return raw.execUnsealed(sql);
}

} // namespace scorewell::test
