#pragma once

#include "storefixture.h"

#include "data/recordfileschema.h"

namespace scorewell::test {

// Turns the file of `Record` at `path` into one of an earlier schema
// `version`, as that version wrote it: without the fields added since.
// The keys are left as they are.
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
    sql += QStringLiteral("PRAGMA user_version = %1;").arg(version);
    return raw.exec(sql);
}

} // namespace scorewell::test
