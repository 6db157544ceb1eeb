#pragma once

// The picture files the program opens, by type, in one list: the open dialogs offer them, and the
// batch's "alle Bilder" takes every one of their endings.

#include <QString>
#include <QStringList>

#include <vector>

struct SPictureType
{
    const char* title;      // the format's name as the open dialog shows it
    const char* extensions; // lower case with the dot, separated by blanks: ".jpeg .jpg"
};

const std::vector<SPictureType>& PictureTypes();

// Every ending of PictureTypes, lower case with the dot, each once.
QStringList PictureExtensions();

// The open dialog's filter: all files, all pictures (every ending of PictureTypes), then each
// type, separated by ";;". The two first titles come in the interface language.
QString PictureOpenFilter(const QString& allFilesTitle, const QString& allPicturesTitle);
