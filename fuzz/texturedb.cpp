// The texture database (".tdb") of the user's texture places.
#include "fuzz/harness.h"

#include "tools/addons/usertextures.h"

#include <QFileInfo>
#include <QtEndian>

#include <vector>

namespace UT = UserTextures;

namespace
{
QString User()
{
    return FuzzFolder() + QStringLiteral("user/");
}

// Which places exist, and their sizes.
std::vector<qint64> Places()
{
    std::vector<qint64> sizes;
    for (int place = 0; place < UT::kPlaces; ++place)
    {
        const QFileInfo file(UT::PlaceFile(User(), place));
        sizes.push_back(file.exists() ? file.size() : -1);
    }
    return sizes;
}
} // namespace

std::vector<QByteArray> FuzzSeeds()
{
    // The writer's databases without pictures: with one, a seed would be megabytes.
    std::vector<QByteArray> seeds;
    const QString tdb = FuzzFolder() + QStringLiteral("seed.tdb");
    FuzzCheck(UT::WriteDatabase(
                  tdb, User(), [](int) { return false; }, [](float) {}) == 0,
              "a seed is written");
    // By hand, first, while the places are there: a count past the places, a negative one,
    // presence bytes cut short, a picture that is announced and missing, and a database of two
    // empty places (read: every place goes).
    const auto database = [](qint32 count, const QByteArray& presence)
    {
        QByteArray bytes(4, '\0');
        qToLittleEndian(count, bytes.data());
        return bytes + presence;
    };
    seeds.push_back(database(UT::kPlaces + 1, QByteArray(UT::kPlaces + 1, '\0')));
    seeds.push_back(database(-1, QByteArray()));
    seeds.push_back(database(8, QByteArray(3, '\0')));
    seeds.push_back(database(3, QByteArray("\0\1\0", 3)));
    seeds.push_back(database(2, QByteArray(2, '\0')));
    seeds.push_back(FuzzRead(tdb));
    return seeds;
}

void FuzzOne(const QByteArray& input)
{
    static const bool placed = []
    {
        const std::vector<std::uint16_t> picture(std::size_t(UT::kPlaceBytes / 2), 0x4242);
        return UT::WritePlace(User(), 3, picture.data()) && UT::WritePlace(User(), 40, picture.data());
    }();
    FuzzCheck(placed, "the places are written");
    const std::vector<qint64> before = Places();
    const int result = UT::ReadDatabase(FuzzWrite(QStringLiteral("input.tdb"), input), User(), [](float) {});
    if (result != 0)
        FuzzCheck(Places() == before, "a database that cannot be read leaves the places as they were");
    else
        for (const qint64 size : Places())
            FuzzCheck(size == -1 || size == UT::kPlaceBytes, "every place read is whole");
}
