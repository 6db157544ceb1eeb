#pragma once

#include "document/imageheader.h"

#include <QByteArray>

class QIODevice;

// The file under a structure check, read where the check looks: a file's directories, sections
// and entries may lie anywhere in it.
class CStructureSource
{
public:
    explicit CStructureSource(const QByteArray& bytes) : m_bytes(&bytes), m_size(bytes.size()) {}
    explicit CStructureSource(QIODevice* device);

    qint64 Size() const { return m_size; }
    // Exactly `count` bytes from `at`; empty when they do not lie whole inside the file.
    QByteArray Read(qint64 at, qint64 count) const;

private:
    const QByteArray* m_bytes = nullptr;
    QIODevice* m_device = nullptr;
    qint64 m_size = 0;
};

// The structure of a file of FreeImage format `format` as far as it decides an allocation or a
// loop in FreeImage's reader: the header against the file's length, offsets and counts against
// the file, and what the header claims (tiles, strips, samples, colour tables) against the
// picture. Read with the picture's size; Unreadable for a file that is cut or lies; NotOurs for
// a format without such a check here.
DeclaredSizeRead ReadDeclaredStructure(int format, const CStructureSource& file, SDeclaredSize* size);
