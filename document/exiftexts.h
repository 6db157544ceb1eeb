#pragma once

#include <QString>

// The EXIF window's texts in the interface language, by FreeImage metadata model.

// The title of a group; the maker note's title names the camera's maker.
QString ExifGroupTitle(int model, const QString& make = QString());
// Our description of a tag of the EXIF, GPS, interoperability or IPTC group, by FreeImage's key
// (a few EXIF tags by their number `id`); empty for other groups and for tags we do not describe.
QString ExifTagDescription(int model, const QString& key, quint16 id);
// A value as FreeImage words it, in the interface language where it is one of FreeImage's fixed
// texts for enumerated EXIF values; any other value unchanged.
QString ExifValueText(int model, const QString& value);
// The unit of an exposure time as FreeImage writes it ("sec"), in the interface language; any other
// unit unchanged.
QString ExifTimeUnitText(const QString& unit);
