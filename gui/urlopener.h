#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace GUI
{
// Opens a web address or file with the desktop's default handler. Tests install a hook that
// records the address instead; the hook's answer is returned.
bool OpenUrl(const QUrl& url);
// Opens the address like OpenUrl, and says so in a message over parent when no browser or viewer
// could be started: at once when none could be launched, later when the desktop's opener reports
// that it found none.
void OpenUrlOrSay(QWidget* parent, const QUrl& url);
// True for a valid http or https address: the only kind the program hands to the desktop from
// texts it reads (translations, link files), since another scheme could start a local program.
bool IsWebAddress(const QUrl& url);
using OpenUrlHook = std::function<bool(const QUrl& url)>;
// Installs (or, with an empty function, removes) the hook; returns the previous one.
OpenUrlHook SetOpenUrlHook(OpenUrlHook hook);
} // namespace GUI
