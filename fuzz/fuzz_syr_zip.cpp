// The ZIP layer of system files ".syr".
#include "FuzzCheck.h"

#include "grids/SystemeArchive.h"
#include "grids/SystemeFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = QStringLiteral("K03-N16-X03-Y05-B0.syr");
    // The member name comes from the fixed path and is used both for the fuzz bytes and for the
    // rebuilt archive.
    const QString member = SystemeArchive::MemberName(path);
    const auto read = SystemeArchive::ReadMember(FuzzBytes(data, size), member, SystemeFile::MaxMemberSize, path);
    if (!read) {
        FUZZ_CHECK(!read.message().isEmpty());
        return 0;
    }
    FUZZ_CHECK(read.value().size() <= SystemeFile::MaxMemberSize);
    // A fixed timestamp makes the built archive the same on every run.
    const QDateTime time(QDate(2024, 1, 2), QTime(3, 4, 6));
    const auto built = SystemeArchive::Build(member, read.value(), time, path);
    FUZZ_CHECK(built.ok());
    // The rebuilt archive must yield the same member bytes, and the size limit holds for anything
    // the reader returns.
    const auto again = SystemeArchive::ReadMember(built.value(), member, SystemeFile::MaxMemberSize, path);
    FUZZ_CHECK(again.ok() && again.value() == read.value());
    return 0;
}
