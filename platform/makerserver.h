#pragma once

#include <QString>
#include <QUrl>

namespace Platform
{
// The address of the maker's web server, from "server.ini" in the program folder's "settings"
// (key "address"). Only an https address counts; empty, missing or anything else means there is no
// server and nothing is downloaded.
QUrl MakerServerBase();
// The server address followed by the path; an empty URL when there is no server.
QUrl MakerServerUrl(const QString& path);
} // namespace Platform
